/*
 * Wraps Qt's event delivery so that a standard exception is passed on as text and the event is
 * reported as not handled.
 */
#include "app/CoaterApplication.h"

#include <exception>

namespace orvane::gui {

CoaterApplication::CoaterApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CoaterApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    if (errorHandler_) errorHandler_(error.what());
  }
  return false;
}

}  // namespace orvane::gui

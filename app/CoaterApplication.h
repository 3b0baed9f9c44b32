#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace orvane::gui {

// The application object. An error that escapes an event handler goes to the application-level
// error handler instead of ending the program.
class CoaterApplication : public QApplication {
 public:
  CoaterApplication(int& argc, char** argv);

  void SetErrorHandler(std::function<void(const std::string&)> handler) {
    errorHandler_ = std::move(handler);
  }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void(const std::string&)> errorHandler_;
};

}  // namespace orvane::gui

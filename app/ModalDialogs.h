#pragma once

#include <QString>

#include "run/Notifier.h"

class QDialog;

namespace orvane::gui {

// The real modal boxes, titled with the application title.
class ModalDialogs : public run::Notifier {
 public:
  explicit ModalDialogs(QString title) : title_(std::move(title)) {}

  // The completion dialog is created after the main window and reused by every run.
  void SetCompletionDialog(QDialog* dialog) { completion_ = dialog; }

  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void ShowCompletion() override;

 private:
  QString title_;
  QDialog* completion_ = nullptr;
};

}  // namespace orvane::gui

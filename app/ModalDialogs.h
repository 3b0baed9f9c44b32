#pragma once

#include <QString>

#include "app/DialogHost.h"

class QDialog;

namespace orvane::gui {

// The real modal boxes, titled with the application title.
class ModalDialogs : public DialogHost {
 public:
  explicit ModalDialogs(QString title) : title_(std::move(title)) {}

  // The completion dialog is created after the main window and reused by every run.
  void SetCompletionDialog(QDialog* dialog) { completion_ = dialog; }

  void ShowMessage(const std::string& text) override;
  void ShowErrorBox(const std::string& text) override;
  void ShowCompletionDialog() override;

 private:
  QString title_;
  QDialog* completion_ = nullptr;
};

}  // namespace orvane::gui

#include "app/ModalDialogs.h"

#include <QDialog>
#include <QMessageBox>

namespace orvane::gui {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& title, const std::string& text) {
  QMessageBox box(icon, title, QString::fromStdString(text), QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace

void ModalDialogs::ShowMessage(const std::string& text) {
  ShowBox(QMessageBox::NoIcon, title_, text);
}

void ModalDialogs::ShowError(const std::string& text) {
  ShowBox(QMessageBox::Critical, title_, text);
}

void ModalDialogs::ShowCompletion() {
  if (completion_ != nullptr) completion_->exec();
}

}  // namespace orvane::gui

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orvane::gui {

// The completion dialog: created hidden at start-up and shown modally after every run that went
// through all its stages. It holds nothing and returns nothing the program uses.
class TFinishForm : public QDialog {
  Q_OBJECT

 public:
  explicit TFinishForm(QWidget* parent = nullptr);

  void BitBtn1Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace orvane::gui

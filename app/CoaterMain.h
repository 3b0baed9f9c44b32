#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "run/DecimalSeparator.h"
#include "run/Notifier.h"
#include "solver/CalculationState.h"
#include "solver/Inputs.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane::gui {

class DirectoryListBox;
class FileListBox;

// The main window: the geometry diagram, the six inputs, the unit choice, the file browser and
// the save-file name. It owns the one calculation state of the program.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // `notifier` shows every modal box of the window and must outlive it. Numbers are read and
  // written with `decimalSeparator`, the user's by default.
  explicit TForm1(run::Notifier& notifier, char decimalSeparator = run::UserDecimalSeparator(),
                  QWidget* parent = nullptr);

  void FormCreate();
  void BitBtn1Click();
  void BitBtn4Click();
  void RadioGroup1Click();
  void RefreshFileList();

  // The application-level error handler: the error box, after which the program goes on.
  void HandleError(const std::string& message);

  const solver::CalculationState& State() const { return state_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPanels();
  void BuildInputGroup(QWidget* panel);
  void BuildBrowser(QWidget* panel);
  void BuildUnitAndButtons(QWidget* panel);
  void SetTabOrder();
  void KeepSelectedUnitTabStop();

  run::Notifier* notifier_;
  char decimalSeparator_;
  solver::CalculationState state_;

  std::array<QLineEdit*, solver::kInputCount> edits_{};    // Edit1 to Edit6
  std::array<QLabel*, solver::kUnitInputs> unitLabels_{};  // Label4, Label5, Label7, Label6, Label9
  QLineEdit* saveFileName_ = nullptr;                      // Edit17
  QButtonGroup* unitGroup_ = nullptr;                      // the items of RadioGroup1
  QPushButton* okButton_ = nullptr;                        // BitBtn1
  QPushButton* closeButton_ = nullptr;                     // BitBtn4
  DirectoryListBox* dirList_ = nullptr;
  FileListBox* fileList_ = nullptr;
};

}  // namespace orvane::gui

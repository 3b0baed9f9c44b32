// The controls of the main window, at the pixel positions of its 96 dpi layout.
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CoaterMain.h"
#include "app/DirectoryListBox.h"
#include "app/DriveComboBox.h"
#include "app/FileListBox.h"
#include "app/GeometryDiagram.h"
#include "run/RunSequence.h"
#include "widgets/BevelPanel.h"
#include "widgets/ClassicGroupBox.h"
#include "widgets/Glyphs.h"
#include "widgets/UiFont.h"

namespace orvane::gui {

namespace {

struct LabelLayout {
  const char* name;
  int left;
  int top;
};

struct EditLayout {
  const char* name;
  int top;
  bool enabled;
};

// Labels in the order of the inputs they describe, whose start-up captions they show.
constexpr LabelLayout kLabels[] = {
    {"Label4", 12, 16}, {"Label5", 11, 34}, {"Label7", 11, 53},
    {"Label6", 11, 75}, {"Label9", 11, 96}, {"Label1", 11, 117},
};
static_assert(std::size(kLabels) == solver::kInputCount);

// In the order of the inputs; their start-up texts come from the run's StartUpInputs.
constexpr EditLayout kEdits[] = {
    {"Edit1", 16, true}, {"Edit2", 34, false}, {"Edit3", 52, true},
    {"Edit4", 73, true}, {"Edit5", 90, true},  {"Edit6", 110, false},
};
// A shorter table would leave null pointers in edits_, which BitBtn1Click dereferences; a longer
// one would write past the array.
static_assert(std::size(kEdits) == solver::kInputCount);

// How often the drive selector looks for volumes mounted or removed while the program runs.
constexpr int kVolumeWatchMs = 2000;

// Palettes are handed down, so child widgets take the colour too unless they set the role
// themselves.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

QGroupBox* MakeGroup(const char* name, const char* caption, const QRect& geometry,
                     QWidget* parent) {
  auto* group = new ClassicGroupBox(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setGeometry(geometry);
  group->setFont(UiFont(13));
  return group;
}

QPushButton* MakeButton(const char* name, const char* caption, const QIcon& glyph,
                        const QRect& geometry, QWidget* parent) {
  auto* button = new QPushButton(glyph, QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setIconSize(QSize(kGlyphSize, kGlyphSize));
  button->setFont(UiFont(16));
  // Click focus keeps the buttons out of the Tab order. With auto-default off as well, a focused
  // Close button leaves Enter to keyPressEvent, which picks the action.
  button->setFocusPolicy(Qt::ClickFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Must run before SetTabOrder and FormCreate, which use edits_ and unitGroup_. The layout
// stretches Panel1 over the window; the controls inside it keep fixed coordinates.
void TForm1::BuildPanels() {
  auto* panel1 = new BevelPanel(BevelPanel::Bevel::kRaised, BevelPanel::Bevel::kLowered, this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel1);

  auto* panel2 = new BevelPanel(BevelPanel::Bevel::kRaised, BevelPanel::Bevel::kLowered, panel1);
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setGeometry(33, 11, 233, 298);
  auto* image = new QLabel(panel2);
  image->setObjectName(QStringLiteral("Image1"));
  // The picture is 230 by 300 pixels and the label 229 by 294, so with top-left alignment the last
  // column and the bottom six rows are cut off, not scaled.
  image->setGeometry(2, 2, 229, 294);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setPixmap(QPixmap::fromImage(GeometryDiagram()));

  BuildInputGroup(panel1);
  BuildBrowser(panel1);
  BuildUnitAndButtons(panel1);
}

void TForm1::BuildInputGroup(QWidget* panel) {
  QGroupBox* group = MakeGroup("GroupBox1", "Operating Condition", QRect(18, 319, 292, 142), panel);
  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    const std::string_view caption = solver::kInputs[i].startUpCaption;
    auto* label = new QLabel(QString::fromUtf8(caption.data(), std::ssize(caption)), group);
    label->setObjectName(QString::fromLatin1(kLabels[i].name));
    label->move(kLabels[i].left, kLabels[i].top);
    SetColour(label, QPalette::WindowText, Qt::blue);
    label->adjustSize();
    // Labels beyond the array are not kept, so RadioGroup1Click leaves their start-up captions as
    // they are.
    if (i < unitLabels_.size()) unitLabels_[i] = label;
  }
  // Written with the regional separator, so the start-up values read back in any locale.
  const run::WindowInputs startUp = run::StartUpInputs(decimalSeparator_);
  for (std::size_t i = 0; i < std::size(kEdits); ++i) {
    auto* edit = new QLineEdit(QString::fromStdString(startUp.fields[i]), group);
    edit->setObjectName(QString::fromLatin1(kEdits[i].name));
    edit->setGeometry(216, kEdits[i].top, 60, 21);
    // A disabled input still shows its value, and BitBtn1Click reads it like the others.
    edit->setEnabled(kEdits[i].enabled);
    edits_[i] = edit;
  }
}

void TForm1::BuildBrowser(QWidget* panel) {
  auto* drives = new DriveComboBox(DriveComboBox::MountedVolumes(), panel);
  drives->WatchVolumes(&DriveComboBox::MountedVolumes, kVolumeWatchMs);
  drives->setObjectName(QStringLiteral("DriveComboBox1"));
  drives->setGeometry(300, 28, 117, 18);
  dirList_ = new DirectoryListBox([this](const std::string& error) { HandleError(error); }, panel);
  dirList_->setObjectName(QStringLiteral("DirectoryListBox1"));
  dirList_->setGeometry(298, 66, 117, 173);
  fileList_ = new FileListBox(panel);
  fileList_->setObjectName(QStringLiteral("FileListBox1"));
  fileList_->setGeometry(428, 28, 129, 211);
  // Tab skips the browser controls, but the keyboard works in them after a click.
  for (QWidget* widget : std::initializer_list<QWidget*>{drives, dirList_, fileList_}) {
    widget->setFocusPolicy(Qt::ClickFocus);
  }
  // The file list is attached first, so that opening the current directory fills it too.
  // SetDirList comes last because it reads the opened folder at once to select the matching
  // volume.
  dirList_->SetFileList(fileList_);
  dirList_->OpenFolder(QDir::currentPath());
  drives->SetDirList(dirList_);

  QGroupBox* saveGroup = MakeGroup("GroupBox5", "Save File Name", QRect(298, 255, 141, 49), panel);
  // The group box draws its title in the text colour; the edit inside sets its own back.
  SetColour(saveGroup, QPalette::Text, Qt::red);
  SetColour(saveGroup, QPalette::WindowText, Qt::red);
  // Just the file name is used here, so the separator for the number fields is not passed.
  saveFileName_ =
      new QLineEdit(QString::fromStdString(run::StartUpInputs().saveFileName), saveGroup);
  saveFileName_->setObjectName(QStringLiteral("Edit17"));
  saveFileName_->setGeometry(20, 18, 101, 20);
  saveFileName_->setFont(UiFont(12));
  SetColour(saveFileName_, QPalette::Text, Qt::black);
  saveFileName_->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::BuildUnitAndButtons(QWidget* panel) {
  QGroupBox* radioGroup = MakeGroup("RadioGroup1", "Unit", QRect(320, 319, 81, 53), panel);
  unitGroup_ = new QButtonGroup(radioGroup);
  const char* items[] = {"  mm", "  cm"};
  for (int i = 0; i < 2; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(items[i]), radioGroup);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    item->setGeometry(8, 15 + 17 * i, 65, 17);
    // The ids 0 for mm and 1 for cm are what checkedId() hands to app::RunUnit and
    // app::SwitchTarget.
    unitGroup_->addButton(item, i);
  }
  // Checked before the signal is connected, so the initial choice does not run RadioGroup1Click
  // and rewrite the start-up texts. The tab stop therefore has to be set by hand once.
  unitGroup_->button(0)->setChecked(true);
  KeepSelectedUnitTabStop();
  // One change of unit toggles two buttons: going from mm to cm reports id 0 unchecked and id 1
  // checked. The test on checked makes the conversion run once, while the tab stop is brought up
  // to date on both.
  connect(unitGroup_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
    KeepSelectedUnitTabStop();
    if (checked) RadioGroup1Click();
  });

  okButton_ = MakeButton("BitBtn1", "OK", CheckMarkGlyph(), QRect(432, 350, 100, 40), panel);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  // The ampersand makes Alt+C a shortcut for this button.
  closeButton_ =
      MakeButton("BitBtn4", "Close(&C)", OpenDoorGlyph(), QRect(435, 406, 100, 40), panel);
  connect(closeButton_, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
}

// The disabled edits_[1] and edits_[5] are left out. Six widgets give five pairs to link; both
// radio buttons are in the chain because either may be the selected one.
void TForm1::SetTabOrder() {
  QWidget* const order[] = {
      edits_[0], edits_[2], edits_[3], edits_[4], unitGroup_->button(0), unitGroup_->button(1)};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// StrongFocus accepts Tab and clicks, ClickFocus clicks alone, so the unselected item can still be
// chosen with the mouse. This has to run again after a toggle, or Tab would stop at the old item.
void TForm1::KeepSelectedUnitTabStop() {
  // Tab reaches the radio group through its selected item only.
  for (QAbstractButton* item : unitGroup_->buttons()) {
    item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace orvane::gui

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/app/gui/GuiTestRegistry.h"
#include "tests/app/gui/WindowFixture.h"
#include "widgets/ClassicGroupBox.h"

namespace orvane::gui::test {

namespace {

struct Placement {
  const char* name;
  const char* parent;
  QRect geometry;
};

const Placement kPlacements[] = {
    {"Panel1", "Form1", {0, 0, 564, 467}},
    {"GroupBox1", "Panel1", {18, 319, 292, 142}},
    {"Edit1", "GroupBox1", {216, 16, 60, 21}},
    {"Edit2", "GroupBox1", {216, 34, 60, 21}},
    {"Edit3", "GroupBox1", {216, 52, 60, 21}},
    {"Edit4", "GroupBox1", {216, 73, 60, 21}},
    {"Edit5", "GroupBox1", {216, 90, 60, 21}},
    {"Edit6", "GroupBox1", {216, 110, 60, 21}},
    {"Panel2", "Panel1", {33, 11, 233, 298}},
    {"Image1", "Panel2", {2, 2, 229, 294}},
    {"DriveComboBox1", "Panel1", {300, 28, 117, 18}},
    {"DirectoryListBox1", "Panel1", {298, 66, 117, 173}},
    {"FileListBox1", "Panel1", {428, 28, 129, 211}},
    {"GroupBox5", "Panel1", {298, 255, 141, 49}},
    {"Edit17", "GroupBox5", {20, 18, 101, 20}},
    {"RadioGroup1", "Panel1", {320, 319, 81, 53}},
    {"BitBtn1", "Panel1", {432, 350, 100, 40}},
    {"BitBtn4", "Panel1", {435, 406, 100, 40}},
};

struct LabelStart {
  const char* name;
  QPoint position;
  const char* caption;
};

const LabelStart kLabels[] = {
    {"Label4", {12, 16}, "Bead Width L (mm) "},
    {"Label5", {11, 34}, "Minimum Gap H0 (mm) "},
    {"Label7", {11, 53}, "Roll Radius R1 (mm) "},
    {"Label6", {11, 75}, "Coater Rod Radius R2 (mm) "},
    {"Label9", {11, 96}, "Base Film Speed U (mm/s) "},
    {"Label1", {11, 117}, "Viscosity \u03bc(Pa.s) "},
};

void TouchFile(const QDir& dir, const QString& name) {
  QFile file(dir.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void windowTitleSizeAndDiagram() {
    WindowFixture fixture;
    TForm1& window = fixture.Window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvane Coater Analysis"));
    QCOMPARE(window.size(), QSize(564, 467));
    const QPixmap diagram = window.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(diagram.size(), QSize(230, 300));
  }

  // One row per control, so that every misplaced control is reported, not only the first.
  void controlSitsWhereTheLayoutPutsIt_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    for (const Placement& p : kPlacements) {
      QTest::newRow(p.name) << QString::fromLatin1(p.parent) << p.geometry;
    }
  }

  void controlSitsWhereTheLayoutPutsIt() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    WindowFixture fixture;
    auto* control =
        fixture.Window().findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
  }

  void labelShowsItsStartUpCaption_data() {
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("caption");
    for (const LabelStart& l : kLabels) {
      QTest::newRow(l.name) << l.position << QString::fromUtf8(l.caption);
    }
  }

  void labelShowsItsStartUpCaption() {
    QFETCH(QPoint, position);
    QFETCH(QString, caption);
    WindowFixture fixture;
    auto* label = fixture.Window().findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(label->font().pixelSize(), 13);
  }

  // The caption sits on the frame's top line, so the first row of controls is inside the frame
  // and the frame line is really drawn there.
  void groupFrameRunsThroughItsCaption_data() {
    QTest::addColumn<int>("unused");
    for (const char* group : {"GroupBox1", "GroupBox5", "RadioGroup1"}) QTest::newRow(group) << 0;
  }

  void groupFrameRunsThroughItsCaption() {
    WindowFixture fixture;
    auto* group =
        fixture.Window().findChild<ClassicGroupBox*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(group != nullptr);
    const int frameTop = group->FrameTop();
    QVERIFY(frameTop < group->fontMetrics().height());
    for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(child->y() > frameTop + 1, qPrintable(child->objectName()));
    }
    const QImage image = group->grab().toImage();
    const QRgb frame = group->palette().color(QPalette::Mid).rgb();
    QCOMPARE(image.pixel(group->width() - 6, frameTop), frame);
    QVERIFY(image.pixel(group->width() - 6, frameTop - 1) != frame);
  }

  void textsColoursAndFonts() {
    WindowFixture fixture;
    TForm1& window = fixture.Window();
    const char* const texts[] = {"40.0", "0.1", "100.0", "50.0", "4.0", "50.0"};
    const bool enabled[] = {true, false, true, true, true, false};
    for (int i = 0; i < 6; ++i) {
      const QByteArray name = "Edit" + QByteArray::number(i + 1);
      QCOMPARE(fixture.Edit(name.constData())->text(), QString::fromLatin1(texts[i]));
      QCOMPARE(fixture.Edit(name.constData())->isEnabled(), enabled[i]);
    }
    QCOMPARE(fixture.Edit("Edit17")->text(), QStringLiteral("result.txt"));
    QCOMPARE(fixture.Edit("Edit17")->palette().color(QPalette::Text), QColor(Qt::black));
    auto* saveGroup = window.findChild<QGroupBox*>(QStringLiteral("GroupBox5"));
    QCOMPARE(saveGroup->title(), QStringLiteral("Save File Name"));
    QCOMPARE(saveGroup->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(fixture.UnitItem(0)->text(), QStringLiteral("  mm"));
    QCOMPARE(fixture.UnitItem(1)->text(), QStringLiteral("  cm"));
    QVERIFY(fixture.UnitItem(0)->isChecked());
    QVERIFY(window.State().UnitMm);
    auto* ok = window.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* close = window.findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(close->text(), QStringLiteral("Close(&C)"));
    QCOMPARE(ok->font().pixelSize(), 16);
    QVERIFY(!ok->icon().isNull() && !close->icon().isNull());
    QVERIFY(fixture.Dialogs().events.empty());
  }

  void tabVisitsTheEditsAndTheSelectedUnitOnly() {
    WindowFixture fixture;
    const char* const stops[] = {"Edit3", "Edit4", "Edit5", "RadioGroup1Item0", "Edit1"};
    fixture.Edit("Edit1")->setFocus();
    for (const char* stop : stops) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(stop));
    }
    fixture.UnitItem(1)->click();
    fixture.Edit("Edit5")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioGroup1Item1"));
    for (const char* clickOnly :
         {"DriveComboBox1", "DirectoryListBox1", "FileListBox1", "Edit17", "BitBtn1", "BitBtn4"}) {
      const auto* control = fixture.Window().findChild<QWidget*>(QString::fromLatin1(clickOnly));
      QCOMPARE(control->focusPolicy(), Qt::ClickFocus);
    }
  }

  void browserOpensOnTheCurrentFolder() {
    WindowFixture fixture([](const QDir& dir) {
      TouchFile(dir, QStringLiteral("b.txt"));
      TouchFile(dir, QStringLiteral("A.txt"));
      TouchFile(dir, QStringLiteral(".hidden"));
      dir.mkdir(QStringLiteral("zeta"));
      dir.mkdir(QStringLiteral("Alpha"));
      dir.mkdir(QStringLiteral(".config"));
    });
    QCOMPARE(QDir::currentPath(), fixture.Folder());
    QCOMPARE(fixture.ShownDirectory(), fixture.Folder());
    QCOMPARE(fixture.FileListTexts(), (QStringList{"A.txt", "b.txt"}));
    // The path from the root down, then the sorted, visible subfolders.
    QStringList expected{QStringLiteral("/")};
    expected << fixture.Folder().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    expected << QStringLiteral("Alpha") << QStringLiteral("zeta");
    QCOMPARE(fixture.DirectoryListTexts(), expected);
  }
};

ORVANE_GUI_TEST(StartUpTest);

}  // namespace orvane::gui::test

#include "StartUpTest.moc"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/app/gui/GuiTestRegistry.h"
#include "tests/app/gui/WindowFixture.h"
#include "tests/support/TestSupport.h"

namespace orvane::gui::test {

namespace {

const char* const kUnitEdits[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
const char* const kUnitLabels[] = {"Label4", "Label5", "Label7", "Label6", "Label9"};

QStringList EditTexts(const WindowFixture& fixture) {
  QStringList texts;
  for (const char* name : kUnitEdits) texts << fixture.Edit(name)->text();
  return texts;
}

QStringList Captions(WindowFixture& fixture) {
  QStringList captions;
  for (const char* name : kUnitLabels) {
    captions << fixture.Window().findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  return captions;
}

const QStringList kCmCaptions{"Bead Width L (cm)", "Minimum Gap H0 (cm)", "Roll Radius R1 (cm)",
                              "Coater Rod Radius R2 (cm)", "Base Film Speed Uf (cm/s)"};

}  // namespace

class UnitSwitchWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void switchesToCentimetresAndBack() {
    WindowFixture fixture;
    fixture.UnitItem(1)->click();
    QCOMPARE(EditTexts(fixture), (QStringList{"4", "0.01", "10", "5", "0.4", "50.0"}));
    QCOMPARE(Captions(fixture), kCmCaptions);
    QVERIFY(!fixture.Window().State().UnitMm);
    fixture.UnitItem(0)->click();
    QCOMPARE(EditTexts(fixture), (QStringList{"40", "0.1", "100", "50", "4", "50.0"}));
    QCOMPARE(Captions(fixture),
             (QStringList{"Bead Width L (mm)", "Minimum Gap H0 (mm)", "Roll Radius R1 (mm)",
                          "Coater Rod Radius R2 (mm)", "Base Film Speed Uf (mm/s)"}));
    QVERIFY(fixture.Window().State().UnitMm);
    QVERIFY(fixture.Dialogs().events.empty());
  }

  void clickingTheSelectedItemChangesNothing() {
    WindowFixture fixture;
    fixture.Edit("Edit1")->setText(QStringLiteral("7"));
    fixture.UnitItem(0)->click();
    QCOMPARE(fixture.Edit("Edit1")->text(), QStringLiteral("7"));
    QCOMPARE(Captions(fixture).front(), QStringLiteral("Bead Width L (mm) "));
  }

  void stopsAtAFieldThatIsNotANumber() {
    WindowFixture fixture;
    fixture.Edit("Edit3")->setText(QStringLiteral("1O0"));
    fixture.UnitItem(1)->click();
    QCOMPARE(fixture.Dialogs().events,
             (std::vector<std::string>{"error: '1O0' is not a valid floating point value"}));
    QCOMPARE(EditTexts(fixture), (QStringList{"4", "0.01", "1O0", "50.0", "4.0", "50.0"}));
    QCOMPARE(Captions(fixture), kCmCaptions);
    QVERIFY(fixture.UnitItem(1)->isChecked());
    QVERIFY(fixture.Window().State().UnitMm);  // the unit flag keeps its old value
  }

  void commaSeparatorReachesFieldsAndFile() {
    WindowFixture fixture({}, ',');
    QCOMPARE(EditTexts(fixture), (QStringList{"40,0", "0,1", "100,0", "50,0", "4,0", "50,0"}));
    fixture.UnitItem(1)->click();
    QCOMPARE(EditTexts(fixture), (QStringList{"4", "0,01", "10", "5", "0,4", "50,0"}));
    fixture.ClickOk();
    QCOMPARE(fixture.Dialogs().events, (std::vector<std::string>{"completion"}));
    const std::string file = orvane::test::ReadBytes(fixture.PathOf("result.txt").toStdString());
    QVERIFY(file.find("\r\n  Minimum Gap H0 (cm)            = 0,0100\r\n") != std::string::npos);
    QVERIFY(file.find("= 50,00\r\n") != std::string::npos);
  }
};

ORVANE_GUI_TEST(UnitSwitchWindowTest);

}  // namespace orvane::gui::test

#include "UnitSwitchWindowTest.moc"

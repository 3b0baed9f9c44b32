#include <gtest/gtest.h>

#include "app/UnitItems.h"
#include "run/UnitSwitch.h"

namespace orvane::run {
namespace {

constexpr int kMm = 0;
constexpr int kCm = 1;

UnitTexts StartUpTexts() {
  return {"40.0", "0.1", "100.0", "50.0", "4.0"};
}

TEST(UnitSwitchTest, StartUpTextsGoToCentimetresAndBack) {
  const UnitSwitchResult cm = SwitchUnit(solver::Unit::kCm, StartUpTexts(), '.');
  ASSERT_FALSE(cm.error);
  EXPECT_FALSE(cm.toMm);
  EXPECT_EQ(cm.texts, (UnitTexts{"4", "0.01", "10", "5", "0.4"}));
  EXPECT_EQ(cm.captions,
            (UnitTexts{"Bead Width L (cm)", "Minimum Gap H0 (cm)", "Roll Radius R1 (cm)",
                       "Coater Rod Radius R2 (cm)", "Base Film Speed Uf (cm/s)"}));

  const UnitSwitchResult mm = SwitchUnit(solver::Unit::kMm, cm.texts, '.');
  ASSERT_FALSE(mm.error);
  EXPECT_TRUE(mm.toMm);
  EXPECT_EQ(mm.texts, (UnitTexts{"40", "0.1", "100", "50", "4"}));
  EXPECT_EQ(mm.captions,
            (UnitTexts{"Bead Width L (mm)", "Minimum Gap H0 (mm)", "Roll Radius R1 (mm)",
                       "Coater Rod Radius R2 (mm)", "Base Film Speed Uf (mm/s)"}));
}

TEST(UnitSwitchTest, ProductsAreWrittenInTheGeneralFormWithFifteenDigits) {
  struct Case {
    int item;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {kCm, "0.001", "0.0001"},  // the last plain exponent
      {kCm, "0.0001", "1E-5"},   // scientific below it
      {kCm, "1E16", "1E15"},     // scientific above fifteen integer digits
      {kCm, "1234567890123450", "123456789012345"},
      {kCm, "1.23456789012345678", "0.123456789012346"},  // rounded to fifteen digits
      {kMm, "0.123456789012346", "1.23456789012346"},     // the lost digits stay lost
      {kCm, "-20", "-2"},
      {kCm, "-0", "0"},
      {kCm, "  7e1 ", "7"},
      {kCm, "1e400", "1E399"},  // beyond a double, still written: the product stays extended
      {-1, "0.5", "5"},         // no selection counts as millimetres
  };
  for (const Case& c : cases) {
    const UnitSwitchResult result =
        SwitchUnit(app::SwitchTarget(c.item), {c.text, "1", "1", "1", "1"}, '.');
    ASSERT_FALSE(result.error) << c.text;
    EXPECT_EQ(result.texts[0], c.expected) << c.text;
  }
}

TEST(UnitSwitchTest, CommaSeparatorIsReadAndWritten) {
  const UnitSwitchResult cm =
      SwitchUnit(solver::Unit::kCm, {"40,0", "0,1", "100", ",5", "4,"}, ',');
  ASSERT_FALSE(cm.error);
  EXPECT_EQ(cm.texts, (UnitTexts{"4", "0,01", "10", "0,05", "0,4"}));
  const UnitSwitchResult dot = SwitchUnit(solver::Unit::kCm, {"4.0", "1", "1", "1", "1"}, ',');
  EXPECT_EQ(dot.error, "'4.0' is not a valid floating point value");
}

TEST(UnitSwitchTest, StopsAtTheFirstFieldThatIsNotANumber) {
  UnitTexts texts = StartUpTexts();
  texts[2] = "";
  texts[4] = "bad";
  const UnitSwitchResult result = SwitchUnit(solver::Unit::kCm, texts, '.');
  EXPECT_EQ(result.error, "'' is not a valid floating point value");
  // Converted before the failing field, as typed from it on; the captions are already new.
  EXPECT_EQ(result.texts, (UnitTexts{"4", "0.01", "", "50.0", "bad"}));
  EXPECT_EQ(result.captions, UnitCaptions(false));
}

}  // namespace
}  // namespace orvane::run

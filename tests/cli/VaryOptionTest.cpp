#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/VaryOption.h"

namespace orvane::cli {
namespace {

TEST(VaryOptionTest, RangesAndListsBecomeTheTextsTheRunsRead) {
  struct Case {
    std::string option;
    char separator;
    std::size_t field;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"U=2:20:2", '.', 4, {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
      // 0.1 + 2 * 0.1 is not 0.3 in binary; the stop value must still be reached and shown.
      {"U=0.1:0.3:0.1", '.', 4, {"0.1", "0.2", "0.3"}},
      {"H0=1:0:-0.25", '.', 1, {"1", "0.75", "0.5", "0.25", "0"}},
      {"mu=-0.2:0.2:0.1", '.', 5, {"-0.2", "-0.1", "0", "0.1", "0.2"}},
      {"L=1:2:0.3", '.', 0, {"1", "1.3", "1.6", "1.9"}},
      {"R2=5:5:1", '.', 3, {"5"}},
      {"R1=10, 2e1;.5", '.', 2, {"10", "2e1", ".5"}},
      // Beside semicolons a comma can only be a decimal one, whatever the locale says.
      {"R2=9,6;6,371;9.879", '.', 3, {"9.6", "6.371", "9.879"}},
      {"R2=9,6; 6,371", ',', 3, {"9,6", "6,371"}},
      {"L=1,5;2,5", ',', 0, {"1,5", "2,5"}},
      {"L=1:2:0,5", ',', 0, {"1", "1,5", "2"}},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseVariedInput(c.option, c.separator);
    ASSERT_TRUE(std::holds_alternative<study::VariedInput>(parsed)) << c.option;
    const auto& varied = std::get<study::VariedInput>(parsed);
    EXPECT_EQ(varied.field, c.field) << c.option;
    EXPECT_EQ(varied.texts, c.texts) << c.option;
    EXPECT_EQ(varied.values.size(), c.texts.size()) << c.option;
  }
}

TEST(VaryOptionTest, ValuesAreTheTextsReadInTheChosenSeparator) {
  const auto parsed = ParseVariedInput("U=0,25;1e1", ',');
  ASSERT_TRUE(std::holds_alternative<study::VariedInput>(parsed));
  EXPECT_EQ(std::get<study::VariedInput>(parsed).values, (std::vector<double>{0.25, 10.0}));
}

}  // namespace
}  // namespace orvane::cli

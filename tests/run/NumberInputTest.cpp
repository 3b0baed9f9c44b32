#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "run/NumberInput.h"

namespace orvane::run {
namespace {

struct Case {
  const char* text;
  std::optional<long double> value;
};

TEST(NumberInputTest, AcceptsExactlyTheTypedNumberSyntax) {
  const Case cases[] = {
      {"40.0", 40.0L},
      {"  4.5  ", 4.5L},
      {"+7", 7.0L},
      {"-20", -20.0L},
      {".5", 0.5L},
      {"5.", 5.0L},
      {".", 0.0L},
      {"-.", 0.0L},
      {"1e2", 100.0L},
      {"1E+2", 100.0L},
      {"2.5e-1", 0.25L},
      {"3e", 3.0L},
      {"3e-", 3.0L},
      {".e5", 0.0L},
      {"1e400", 1e400L},
      {"0.1", 0.1L},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"e5", std::nullopt},
      {"-", std::nullopt},
      {"+e1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,5", std::nullopt},
      {"1 000", std::nullopt},
      {"\t1", std::nullopt},
      {"1\t", std::nullopt},
      {"1x", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e5000", std::nullopt},
      {"--1", std::nullopt},
      {"1e2.5", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber(c.text, '.'), c.value) << '"' << c.text << '"';
  }
}

TEST(NumberInputTest, UsesTheGivenDecimalSeparatorOnly) {
  EXPECT_EQ(ParseNumber("2,5", ','), 2.5L);
  EXPECT_EQ(ParseNumber(",25E1", ','), 2.5L);
  EXPECT_EQ(ParseNumber("2.5", ','), std::nullopt);
}

TEST(NumberInputTest, ReadsLongTextsCorrectlyRounded) {
  // 0.1 to 40 digits still rounds to the extended value nearest to one tenth.
  EXPECT_EQ(ParseNumber("0.1000000000000000000000000000000000000000", '.'), 0.1L);
  EXPECT_EQ(ParseNumber("1e-400", '.'), 1e-400L);
  EXPECT_EQ(ParseNumber("1e-5000", '.'), 0.0L);
}

}  // namespace
}  // namespace orvane::run

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/SafeText.h"
#include "tests/cli/ProgramRun.h"
#include "tests/support/TestSupport.h"

// Names from outside shown safely: one line on standard error, well-formed UTF-8 in JSON.
namespace orvane::cli {
namespace {

TEST(SafeTextTest, ControlCharactersAreEscapedOnOneLine) {
  struct Row {
    std::string text, shown;
  };
  const Row rows[] = {
      {"plain name.txt", "plain name.txt"},
      {"a\nb.txt", "a\\nb.txt"},
      {"a\r\tb", "a\\r\\tb"},
      {"\x1b[2J", "\\x1b[2J"},
      {"del\x7f", "del\\x7f"},
      {"caf\xC3\xA9 \x83\xCA", "caf\xC3\xA9 \x83\xCA"},  // bytes above ASCII stay as they are
  };
  for (const Row& row : rows) EXPECT_EQ(OneLine(row.text), row.shown) << row.shown;
}

// The well-formed sequences of the UTF-8 table, each edge of it, and what lies just outside.
TEST(SafeTextTest, OnlyWellFormedUtf8IsKept) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Row {
    const char* what;
    std::string text, valid;
  };
  const Row rows[] = {
      {"ASCII", "abc", "abc"},
      {"two bytes", "\xC3\xA9", "\xC3\xA9"},
      {"three bytes, lowest after E0", "\xE0\xA0\x80", "\xE0\xA0\x80"},
      {"four bytes, highest", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"overlong two bytes", "\xC0\x80", r + r},
      {"overlong three bytes", "\xE0\x80\x80", r + r + r},
      {"a surrogate", "\xED\xA0\x80", r + r + r},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"lead F5", "\xF5", r},
      {"cut sequence", "a\xE2\x82", "a" + r + r},
      {"Shift-JIS mu", "\x83\xCA(Pa.s)", r + r + "(Pa.s)"},
      {"Latin-1 name", "na\xEFve", "na" + r + "ve"},
  };
  for (const Row& row : rows) EXPECT_EQ(ValidUtf8(row.text), row.valid) << row.what;
}

// A newline in a file name does not split the error line.
TEST(SafeTextTest, ANewlineInAFileNameStaysOnTheErrorLine) {
  const orvane::test::TempDir dir;
  const std::string name = dir.File("a\nb/r.txt");
  const test::Outcome o = test::RunProgram({"--out", name});
  EXPECT_EQ(o.status, 3);
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  EXPECT_NE(o.err.find(dir.File("a\\nb/r.txt")), std::string::npos) << o.err;
}

}  // namespace
}  // namespace orvane::cli

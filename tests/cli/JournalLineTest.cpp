#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cli/JournalLine.h"

// A journal line is read back only when it is exactly as it was written: its checksum, its end
// of line and the form of every word. Each damage a full disk, a lost node or a hand edit can do
// is refused, and a whole line gives back the summary bit for bit.
namespace orvane::cli {
namespace {

study::CaseSummary Sample() {
  study::CaseSummary s;
  s.ok = true;
  s.status = "ok";
  s.warnings = "grid; step";
  s.N = 1234;
  s.Passes = 37;
  s.results = {0.00265, 0.0066, 0.66, 32739.0, 38.51};
  s.model = solver::ModelResults{};
  s.model->meniscusPressure = -2.11;
  s.model->capillaryNumber = 1.054;
  s.model->maxDeflection = 0.01061;
  return s;
}

// FNV-1a of "a", worked by hand from its offset basis and prime.
TEST(JournalLineTest, ChecksumIsFnv1a) {
  EXPECT_EQ(Checksum(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(Checksum("a"), (0xcbf29ce484222325ULL ^ 'a') * 0x100000001b3ULL);
}

TEST(JournalLineTest, AWholeLineReadsBackBitForBit) {
  const study::CaseSummary s = Sample();
  const std::string line = SealedLine("7 - - " + EncodeSummary(s));
  const auto lines = WholeLines(line);
  ASSERT_EQ(lines.size(), 1u);
  const auto words = UnsealedWords(lines.front());
  ASSERT_TRUE(words);
  const auto back = DecodeSummary(*words, 3);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ok, s.ok);
  EXPECT_EQ(back->status, s.status);
  EXPECT_EQ(back->warnings, s.warnings);
  EXPECT_EQ(back->N, s.N);
  EXPECT_EQ(back->Passes, s.Passes);
  EXPECT_EQ(std::memcmp(&back->results, &s.results, sizeof s.results), 0);
  ASSERT_TRUE(back->model);
  EXPECT_EQ(back->model->capillaryNumber, s.model->capillaryNumber);
}

TEST(JournalLineTest, DamagedLinesAreRefused) {
  const std::string words = "7 - - " + EncodeSummary(Sample());
  const std::string line = SealedLine(words);
  const std::string body = line.substr(0, line.size() - 1);
  struct Row {
    const char* what;
    std::string text;
  };
  std::string edited = body;
  edited[14] = edited[14] == '0' ? '1' : '0';
  std::string reordered = body;
  std::swap(reordered[0], reordered[2]);
  const Row rows[] = {
      {"without its end of line", body},
      {"cut inside a value", line.substr(0, 40)},
      {"cut inside its checksum", line.substr(0, line.size() - 5)},
      {"a value edited", edited + "\n"},
      {"words swapped", reordered + "\n"},
      {"no checksum", words + "\n"},
      {"an empty line", "\n"},
  };
  for (const Row& row : rows) {
    const auto lines = WholeLines(row.text);
    const bool read = !lines.empty() && UnsealedWords(lines.front()).has_value();
    EXPECT_FALSE(read) << row.what;
  }
}

// Words of the wrong form are refused even under a checksum that holds (a journal written by
// another build, or sealed again by hand).
TEST(JournalLineTest, WordsOfTheWrongFormAreRefused) {
  const std::string good = "7 - - " + EncodeSummary(Sample());
  ASSERT_TRUE(
      DecodeSummary(*UnsealedWords(SealedLine(good).substr(0, SealedLine(good).size() - 1)), 3));
  struct Row {
    const char* what;
    std::size_t word;
    std::string text;
  };
  const Row rows[] = {
      {"ok flag not 0 or 1", 3, "2"},
      {"status of odd length", 4, "6f6"},
      {"status not hex", 4, "6g6b"},
      {"N not a number", 6, "12x4"},
      {"N too large", 6, "99999999999"},
      {"passes signed twice", 7, "--3"},
      {"value with 15 digits", 8, "3f65aed17722f77"},
      {"value upper case", 8, "3F65AED17722F77D"},
      {"model mark with a short value", 15, "3ff"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> words =
        *UnsealedWords(SealedLine(good).substr(0, SealedLine(good).size() - 1));
    ASSERT_LT(row.word, words.size()) << row.what;
    words[row.word] = row.text;
    EXPECT_FALSE(DecodeSummary(words, 3)) << row.what;
  }
  EXPECT_FALSE(DecimalWord(""));
  EXPECT_FALSE(DecimalWord("1 "));
  EXPECT_EQ(DecimalWord("0042"), 42u);
}

}  // namespace
}  // namespace orvane::cli

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "study/CaseRunner.h"

// The lines of a sweep's journal. A journal is believed only as far as it can prove itself:
// every line carries the checksum of its own words and must end with its line end, so a line
// cut by a full disk or a lost node, or edited by hand, is refused rather than read.
namespace orvane::cli {

// FNV-1a: a damaged or replaced file or line shows in its checksum.
std::uint64_t Checksum(std::string_view bytes);

// `words` with their checksum and the line end.
std::string SealedLine(const std::string& words);

// The words of one line (without its line end) whose checksum holds; empty otherwise.
std::optional<std::vector<std::string>> UnsealedWords(std::string_view line);

// The whole lines of a journal's text: a last line without its line end is left out.
std::vector<std::string_view> WholeLines(std::string_view text);

// The summary in words of hex digits, every double by its bits: it reads back whole.
std::string EncodeSummary(const study::CaseSummary& summary);

// The summary of the words from `at` on; empty when any word is not of its exact form.
std::optional<study::CaseSummary> DecodeSummary(std::vector<std::string> words, std::size_t at);

// A whole number written in decimal digits alone; empty for anything else.
std::optional<std::uint64_t> DecimalWord(const std::string& word);
// Sixteen hex digits; empty for anything else.
std::optional<std::uint64_t> HexWord(const std::string& word);
// Sixteen hex digits of `value`.
std::string HexWord(std::uint64_t value);

}  // namespace orvane::cli

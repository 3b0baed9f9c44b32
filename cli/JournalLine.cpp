#include "cli/JournalLine.h"

#include <bit>
#include <cinttypes>
#include <climits>
#include <cstdio>

#include "study/SummaryCsv.h"

namespace orvane::cli {

namespace {

// Before the model's results at the end of a summary: those of a legacy sweep have none.
constexpr const char* kModelMark = "m";
constexpr std::size_t kHexDigits = 16;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Hex(const std::string& text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : text) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string text;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
  }
  return text;
}

std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> words(1);
  for (const char c : line) {
    if (c == ' ') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

std::optional<double> FromBits(const std::string& word) {
  const auto bits = HexWord(word);
  if (!bits) return std::nullopt;
  return std::bit_cast<double>(*bits);
}

// The model's results that end the words after their mark, taken off `words`; empty without
// them. False when the mark is there but a value is damaged.
bool TakeModelResults(std::vector<std::string>& words, std::optional<solver::ModelResults>& r) {
  constexpr std::size_t kWords = 1 + study::kModelResultCount;
  if (words.size() < kWords || words[words.size() - kWords] != kModelMark) return true;
  const auto p = FromBits(words[words.size() - 3]);
  const auto ca = FromBits(words[words.size() - 2]);
  const auto deflection = FromBits(words[words.size() - 1]);
  if (!p || !ca || !deflection) return false;
  r = solver::ModelResults{};
  r->meniscusPressure = *p;
  r->capillaryNumber = *ca;
  r->maxDeflection = *deflection;
  words.resize(words.size() - kWords);
  return true;
}

// A whole number as std::to_string writes it.
std::optional<std::int64_t> SignedWord(const std::string& word) {
  const bool negative = !word.empty() && word.front() == '-';
  const auto magnitude = DecimalWord(negative ? word.substr(1) : word);
  if (!magnitude) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return negative ? -value : value;
}

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char c : bytes) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

std::string HexWord(std::uint64_t value) {
  char text[kHexDigits + 1];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

std::optional<std::uint64_t> HexWord(const std::string& word) {
  if (word.size() != kHexDigits) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : word) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

std::optional<std::uint64_t> DecimalWord(const std::string& word) {
  if (word.empty() || word.size() > 18) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

std::string SealedLine(const std::string& words) {
  std::string line = words;
  line += ' ';
  line += HexWord(Checksum(words));
  line += '\n';
  return line;
}

std::optional<std::vector<std::string>> UnsealedWords(std::string_view line) {
  const std::size_t space = line.rfind(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto sealed = HexWord(std::string(line.substr(space + 1)));
  const std::string_view words = line.substr(0, space);
  if (!sealed || *sealed != Checksum(words)) return std::nullopt;
  return Split(words);
}

std::vector<std::string_view> WholeLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string EncodeSummary(const study::CaseSummary& s) {
  std::string text = std::string(s.ok ? "1" : "0") + " " + Hex(s.status) + " " + Hex(s.warnings) +
                     " " + std::to_string(s.N) + " " + std::to_string(s.Passes);
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + text.
  const auto add = [&text](double value) {
    text += ' ';
    text += HexWord(std::bit_cast<std::uint64_t>(value));
  };
  for (const double value : s.Values()) add(value);
  if (s.converged) {
    for (const auto& c : *s.converged) {
      add(c.value);
      add(c.error);
    }
  }
  if (s.model) {
    text += ' ';
    text += kModelMark;
    add(s.model->meniscusPressure);
    add(s.model->capillaryNumber);
    add(s.model->maxDeflection);
  }
  return text;
}

std::optional<study::CaseSummary> DecodeSummary(std::vector<std::string> f, std::size_t at) {
  study::CaseSummary s;
  if (!TakeModelResults(f, s.model)) return std::nullopt;
  const std::size_t plain = at + 5 + study::kQuantityCount;
  if (f.size() != plain && f.size() != plain + 2 * study::kQuantityCount) return std::nullopt;
  if (f[at] != "0" && f[at] != "1") return std::nullopt;
  s.ok = f[at] == "1";
  const auto status = FromHex(f[at + 1]), warnings = FromHex(f[at + 2]);
  const auto n = SignedWord(f[at + 3]), passes = SignedWord(f[at + 4]);
  if (!status || !warnings || !n || !passes || *n > INT32_MAX || *n < INT32_MIN) {
    return std::nullopt;
  }
  s.status = *status;
  s.warnings = *warnings;
  s.N = static_cast<std::int32_t>(*n);
  s.Passes = *passes;
  study::QuantityValues values{};
  for (std::size_t q = 0; q < study::kQuantityCount; ++q) {
    const auto value = FromBits(f[at + 5 + q]);
    if (!value) return std::nullopt;
    values[q] = *value;
  }
  s.results = study::ResultsOf(values);
  if (f.size() > plain) {
    study::ConvergedValues converged;
    for (std::size_t q = 0; q < study::kQuantityCount; ++q) {
      const auto value = FromBits(f[plain + 2 * q]), error = FromBits(f[plain + 2 * q + 1]);
      if (!value || !error) return std::nullopt;
      converged[q] = {*value, *error};
    }
    s.converged = converged;
  }
  return s;
}

}  // namespace orvane::cli

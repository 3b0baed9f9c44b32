// Any byte string is either refused by ParseNumber or read to exactly the value that the C
// library's correctly rounded conversion gives for the same number. The pattern check here is
// written apart from the reader, in spans rather than a scanner, so the two can disagree.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzChecks.h"
#include "run/NumberInput.h"

namespace {

using orvane::fuzz::ReadCLocale;
using orvane::fuzz::Require;

constexpr std::string_view kDigits = "0123456789";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value the text must read to, or empty when it is not a number (or overflows).
std::optional<long double> Expected(std::string_view text, char separator) {
  std::string_view rest = Trimmed(text);
  std::string sign;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    sign = rest.substr(0, 1);
    rest.remove_prefix(1);
  }
  const std::string mantissaChars = std::string(kDigits) + separator;
  const std::string_view mantissa = rest.substr(0, rest.find_first_not_of(mantissaChars));
  if (mantissa.empty() || mantissa.find(separator) != mantissa.rfind(separator)) return {};
  rest.remove_prefix(mantissa.size());
  std::string exponent;
  if (!rest.empty()) {
    if (rest[0] != 'e' && rest[0] != 'E') return {};
    rest.remove_prefix(1);
    std::string exponentSign;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
      exponentSign = rest.substr(0, 1);
      rest.remove_prefix(1);
    }
    if (rest.find_first_not_of(kDigits) != std::string_view::npos) return {};
    if (!rest.empty()) exponent = "e" + exponentSign + std::string(rest);
  }
  if (mantissa.size() == 1 && mantissa[0] == separator) return sign == "-" ? -0.0L : 0.0L;
  bool ok = false;
  const long double value =
      ReadCLocale(sign + orvane::fuzz::WithFullStop(mantissa, separator) + exponent, ok);
  Require(ok, "the oracle could not read its own rewrite", text);
  if (std::isinf(value)) return {};
  return value;
}

void Check(std::string_view text, char separator) {
  const auto read = orvane::run::ParseNumber(text, separator);
  const auto expected = Expected(text, separator);
  Require(read.has_value() == expected.has_value(), "accepted by one reader only", text);
  if (!read) return;
  Require(*read == *expected && std::signbit(*read) == std::signbit(*expected),
          "value differs from the correctly rounded one", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, '.');
  Check(text, ',');
  return 0;
}

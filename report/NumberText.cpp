#include "report/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace orvane::report {

namespace {

constexpr std::size_t kBufferSize = 64;

}  // namespace

std::string ExactText(double value) {
  std::array<char, kBufferSize> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific, 16);
  return std::string(buffer.data(), result.ptr);
}

std::string ShortestText(double value, char decimalSeparator) {
  std::array<char, kBufferSize> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

std::optional<double> ReadProgramNumber(std::string text, char decimalSeparator) {
  std::replace(text.begin(), text.end(), decimalSeparator, '.');
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace orvane::report

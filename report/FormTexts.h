#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Pieces of the number forms' texts.
namespace orvane::report {

// A number's text, written backwards from its end in a fixed array: no allocation, and the
// whole text reaches the caller's buffer in one append.
class ShortText {
 public:
  static constexpr std::size_t kCapacity = 64;

  void Prepend(char c) { data_[--begin_] = c; }
  // The last `count` decimal digits of `value`, with leading zeros where it runs out; returns
  // the digits left, value / 10^count.
  std::uint64_t PrependDigits(std::uint64_t value, int count);
  std::string_view View() const { return {data_.data() + begin_, kCapacity - begin_}; }

 private:
  std::array<char, kCapacity> data_;
  std::size_t begin_ = kCapacity;
};

// `scaled` / 10^decimals (0 <= decimals <= 19) in plain notation: "-" when `negative`, at least
// one integer digit, and with decimals > 0 the separator and exactly that many decimals.
void PrependScaledInteger(ShortText& text, std::uint64_t scaled, bool negative, int decimals,
                          char separator);

// "E", the sign ("+" for zero) and the magnitude of `power` with leading zeros up to
// `exponentDigits` digits; a request above 4 counts as none, and at least one digit is written.
void PrependExponentPart(ShortText& text, int power, int exponentDigits);

// Appends `count` characters, '0' until written over, and returns where they begin.
char* Extend(std::string& out, std::size_t count);

// The magnitude part alone, as PrependExponentPart writes it.
void AppendPowerDigits(std::string& out, int magnitude, int exponentDigits);

}  // namespace orvane::report

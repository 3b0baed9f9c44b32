#pragma once

#include <cstdint>
#include <string>

// Pieces of the number forms' texts, appended to one buffer.
namespace orvane::report {

// Appends `count` characters, '0' until written over, and returns where they begin.
char* Extend(std::string& out, std::size_t count);

// The magnitude of a power of ten with leading zeros up to `exponentDigits` digits; a request
// above 4 counts as none, and at least one digit is written.
void AppendPowerDigits(std::string& out, int magnitude, int exponentDigits);

// `scaled` / 10^decimals (decimals >= 0) in plain notation: "-" when `negative`, at least one
// integer digit, and with decimals > 0 the separator and exactly that many decimals.
void AppendScaledInteger(std::string& out, std::uint64_t scaled, bool negative, int decimals,
                         char separator);

}  // namespace orvane::report

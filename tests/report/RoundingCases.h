#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// Values that sit on the rounding decisions of the number forms, and random values around the
// ones a result file holds, shared by the tests of the integer route and of the appended texts.
namespace orvane::report::testing {

struct DigitForm {
  int precision;
  std::optional<int> decimals;  // none for the exponent form
};

// The parameter sets the result file and the unit switch use, and a few extremes.
inline constexpr DigitForm kDigitForms[] = {
    {5, 3},   {6, 1},  {6, 2},  {6, 3},  {7, 2},  {7, 3},   {7, 4},   {7, 5},   {8, 2},
    {9, 1},   {10, 3}, {10, 5}, {4, 3},  {5, 1},  {5, 2},   {3, {}},  {2, 0},   {2, {}},
    {16, {}}, {16, 2}, {12, 9}, {15, 0}, {6, -2}, {16, -2}, {17, {}}, {18, -1},
};

// Decimal halves at every kept digit with their nearest doubles and extended values and a few
// units in the last place either side; carries such as 9.995 -> 10.00; 18-digit ties in the
// extended type; zeros, values that round to zero, and huge and tiny magnitudes. Each value
// comes with both signs.
std::vector<long double> AdversarialValues();

// Random values: doubles of any bit pattern, doubles of the magnitudes a result file holds,
// extended products of doubles by 10 and 0.1 as the report forms them, random extended values.
class RandomValues {
 public:
  explicit RandomValues(std::uint64_t seed) : random_(seed) {}
  long double Next();

 private:
  std::uint64_t Pick(std::uint64_t n) { return random_() % n; }
  double TableLike();

  std::mt19937_64 random_;
};

// Whether the extended value is also a double.
bool IsDouble(long double value);

}  // namespace orvane::report::testing

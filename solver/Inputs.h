#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "solver/CalculationState.h"

namespace orvane::solver {

// The unit in which lengths and speeds are typed and the result file is written.
enum class Unit { kMm, kCm };

// Whether an input follows the unit: lengths and speeds do, the viscosity does not.
enum class Dimension { kLength, kSpeed, kViscosity };

// Precision and decimals of the fixed form in which the operating conditions show an input.
struct FixedForm {
  int precision;
  int decimals;
};

// One input of a calculation, everything the window, the run, the result file and the
// command line need to know of it. Captions are UTF-8.
struct InputRow {
  std::string_view name;            // short name, also the command-line option: "L", "mu"
  std::string_view startUpCaption;  // the window's label at start-up
  std::string_view captionMm;       // after a switch to millimetres, and in the result file
  std::string_view captionCm;
  std::string_view startUpText;  // the window's field at start-up, '.' as decimal point
  Dimension dimension;
  FixedForm conditionMm;  // in the operating conditions of a millimetre file
  FixedForm conditionCm;
  double CalculationState::*field;
};

// The six inputs, in the order of the window's fields Edit1 to Edit6. The start-up captions
// keep their trailing space and "U" for the film speed; the captions the unit switch writes
// have neither.
inline constexpr std::array<InputRow, 6> kInputs = {{
    {"L",
     "Bead Width L (mm) ",
     "Bead Width L (mm)",
     "Bead Width L (cm)",
     "40.0",
     Dimension::kLength,
     {6, 1},
     {6, 2},
     &CalculationState::L},
    {"H0",
     "Minimum Gap H0 (mm) ",
     "Minimum Gap H0 (mm)",
     "Minimum Gap H0 (cm)",
     "0.1",
     Dimension::kLength,
     {7, 3},
     {7, 4},
     &CalculationState::H0},
    {"R1",
     "Roll Radius R1 (mm) ",
     "Roll Radius R1 (mm)",
     "Roll Radius R1 (cm)",
     "100.0",
     Dimension::kLength,
     {6, 2},
     {6, 3},
     &CalculationState::R1},
    {"R2",
     "Coater Rod Radius R2 (mm) ",
     "Coater Rod Radius R2 (mm)",
     "Coater Rod Radius R2 (cm)",
     "50.0",
     Dimension::kLength,
     {6, 2},
     {6, 3},
     &CalculationState::R2},
    {"U",
     "Base Film Speed U (mm/s) ",
     "Base Film Speed Uf (mm/s)",
     "Base Film Speed Uf (cm/s)",
     "4.0",
     Dimension::kSpeed,
     {9, 1},
     {8, 2},
     &CalculationState::U},
    {"mu",
     "Viscosity \u03bc(Pa.s) ",
     "Viscosity \u03bc(Pa.s)",
     "Viscosity \u03bc(Pa.s)",
     "50.0",
     Dimension::kViscosity,
     {7, 2},
     {7, 2},
     &CalculationState::Mu},
}};

inline constexpr std::size_t kInputCount = kInputs.size();
inline constexpr std::size_t kGapInput = 1;  // H0, the input a thickness target searches

// The inputs that follow the unit come first; the unit switch converts exactly these.
inline constexpr std::size_t kUnitInputs = 5;

// Millimetres to centimetres is the extended value nearest to one tenth; centimetres to
// millimetres is exact.
inline constexpr long double kCmPerMm = 0.1L;
inline constexpr long double kMmPerCm = 10.0L;

constexpr bool FollowsUnit(Dimension dimension) {
  return dimension != Dimension::kViscosity;
}

// The factor that brings a value typed in `unit` to the internal unit.
constexpr long double ToInternal(Unit unit, Dimension dimension) {
  return unit == Unit::kMm && FollowsUnit(dimension) ? kCmPerMm : 1.0L;
}

// The factor that brings an internal value to `unit`.
constexpr long double FromInternal(Unit unit, Dimension dimension) {
  return unit == Unit::kMm && FollowsUnit(dimension) ? kMmPerCm : 1.0L;
}

// The factor of a length from centimetres to `unit`.
constexpr long double LengthFromCm(Unit unit) {
  return FromInternal(unit, Dimension::kLength);
}

constexpr Unit UnitOf(bool unitMm) {
  return unitMm ? Unit::kMm : Unit::kCm;
}

// "mm" or "cm".
std::string_view LengthUnitName(Unit unit);

// The unit an input is typed in: "mm", "cm", "mm/s", "cm/s" or "Pa.s".
std::string UnitName(const InputRow& input, Unit unit);

constexpr std::string_view Caption(const InputRow& input, Unit unit) {
  return unit == Unit::kMm ? input.captionMm : input.captionCm;
}

constexpr FixedForm ConditionForm(const InputRow& input, Unit unit) {
  return unit == Unit::kMm ? input.conditionMm : input.conditionCm;
}

// The index of the input with this short name.
std::optional<std::size_t> InputIndex(std::string_view name);

// A state holding only the inputs and model options of `s`: what a solve on another grid starts
// from.
inline CalculationState InputsOf(const CalculationState& s) {
  CalculationState fresh;
  for (const InputRow& row : kInputs) fresh.*row.field = s.*row.field;
  fresh.Model = s.Model;
  return fresh;
}

}  // namespace orvane::solver

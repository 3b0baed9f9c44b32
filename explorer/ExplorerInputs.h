#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "solver/Inputs.h"

// What the explorer adds to the input table of solver/Inputs.h: a name and a tooltip for each
// text field. Titles, captions, units, slider reaches, start-up texts and unit factors are the
// table's.
namespace orvane::explorer {

using solver::SliderScale;

struct SliderRow {
  const char* name;   // objectName of its text field; the slider's is this and "Slider"
  const char* title;  // in the window's sentences, one name wherever the input is meant
  const char* tip;    // what the input is, for its field's tooltip
  SliderScale scale;
  double lowCm;  // slider reach in internal units (cm, cm/s, Pa.s)
  double highCm;
};

inline constexpr std::size_t kInputCount = solver::kInputCount;

struct FieldRow {
  const char* name;
  const char* tip;
};

// In the order of the input table: L, H0, R1, R2, U, mu.
inline constexpr FieldRow kFieldRows[] = {
    {"BeadWidth", "Width of the liquid bead, from the meniscus to the nip"},
    {"MinimumGap", "Narrowest gap between roll and rod, at the nip"},
    {"RollRadius", "Radius of the roll that carries the film"},
    {"RodRadius", "Radius of the coater rod above the film"},
    {"FilmSpeed", "Speed of the base film through the nip"},
    {"Viscosity", "Viscosity of the coating liquid, in Pa\u00b7s in either unit"},
};
static_assert(std::size(kFieldRows) == kInputCount, "one explorer field for each input");

constexpr std::array<SliderRow, kInputCount> SliderRows() {
  std::array<SliderRow, kInputCount> rows{};
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const solver::InputRow& input = solver::kInputs[i];
    // The table's titles are literals, so their views end in a null character.
    rows[i] = {kFieldRows[i].name, input.title.data(),  kFieldRows[i].tip,
               input.sliderScale,  input.sliderCm.from, input.sliderCm.to};
  }
  return rows;
}

inline constexpr std::array<SliderRow, kInputCount> kSliderRows = SliderRows();

inline constexpr int kSliderSteps = 1000;

// The input's symbol as its title ends with it ("H0", "U", "\u03bc"): the short name the
// window uses wherever a title is too long (sweep choices, legends, headings).
std::string InputSymbol(std::size_t field);

// The input's unit as the window writes it: "mm/s", "Pa\u00b7s".
std::string InputUnit(std::size_t field, solver::Unit unit);

// Slider position for a value in internal units, clamped to the reach; and back.
int SliderPosition(const SliderRow& row, double valueCm);
double SliderValue(const SliderRow& row, int position);

// Input `field` as typed in `unit` brought to the internal unit, and back, by the table's
// factors.
double TypedToInternal(std::size_t field, solver::Unit unit, long double typed);
double InternalToTyped(std::size_t field, solver::Unit unit, double internal);

}  // namespace orvane::explorer

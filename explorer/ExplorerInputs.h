#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "solver/Inputs.h"

// What the explorer adds to the input table of solver/Inputs.h: a name for each text field
// and the reach of its slider. Captions, units, start-up texts and unit factors are the table's.
namespace orvane::explorer {

enum class SliderScale { kLinear, kLogarithmic };

struct SliderRow {
  const char* name;   // objectName of its text field; the slider's is this and "Slider"
  const char* title;  // in the window's sentences, one name wherever the input is meant
  const char* tip;    // what the input is, for its field's tooltip
  SliderScale scale;
  double lowCm;  // slider reach in internal units (cm, cm/s, Pa.s)
  double highCm;
};

inline constexpr std::size_t kInputCount = solver::kInputCount;

// In the order of the input table: L, H0, R1, R2, U, mu.
inline constexpr std::array<SliderRow, kInputCount> kSliderRows = {{
    {"BeadWidth", "Bead Width L", "Width of the liquid bead, from the meniscus to the nip",
     SliderScale::kLinear, 0.1, 6.0},
    {"MinimumGap", "Minimum Gap H0", "Narrowest gap between roll and rod, at the nip",
     SliderScale::kLogarithmic, 0.0001, 0.1},
    {"RollRadius", "Roll Radius R1", "Radius of the roll that carries the film",
     SliderScale::kLinear, 1.0, 50.0},
    {"RodRadius", "Coater Rod Radius R2", "Radius of the coater rod above the film",
     SliderScale::kLinear, 0.5, 25.0},
    {"FilmSpeed", "Film Speed U", "Speed of the base film through the nip",
     SliderScale::kLogarithmic, 0.01, 100.0},
    {"Viscosity", "Viscosity \u03bc",
     "Viscosity of the coating liquid, in Pa\u00b7s in either unit", SliderScale::kLogarithmic,
     0.01, 1000.0},
}};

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

#pragma once

#include <array>
#include <cstddef>
#include <string>

// The six inputs as the explorer offers them: caption, unit and the slider's reach.
namespace orvane::explorer {

enum class SliderScale { kLinear, kLogarithmic };

struct InputRow {
  const char* name;     // objectName of its text field
  const char* caption;  // without unit
  const char* unitMm;   // unit of the typed value in mm mode
  const char* unitCm;   // and in cm mode
  SliderScale scale;
  double lowCm;  // slider reach in internal units (cm, cm/s, Pa.s)
  double highCm;
  bool length;  // scaled by the unit switch (all but the viscosity)
};

inline constexpr std::size_t kInputCount = 6;

// In the order of the calculator's fields: L, H0, R1, R2, U, mu.
inline constexpr std::array<InputRow, kInputCount> kInputRows = {{
    {"BeadWidth", "Bead width L", "mm", "cm", SliderScale::kLinear, 0.1, 6.0, true},
    {"MinimumGap", "Minimum gap H0", "mm", "cm", SliderScale::kLogarithmic, 0.0001, 0.1, true},
    {"RollRadius", "Roll radius R1", "mm", "cm", SliderScale::kLinear, 1.0, 50.0, true},
    {"RodRadius", "Coater rod radius R2", "mm", "cm", SliderScale::kLinear, 0.5, 25.0, true},
    {"FilmSpeed", "Base film speed U", "mm/s", "cm/s", SliderScale::kLogarithmic, 0.01, 100.0,
     true},
    {"Viscosity", "Viscosity \xCE\xBC", "Pa\xC2\xB7s", "Pa\xC2\xB7s", SliderScale::kLogarithmic,
     0.01, 1000.0, false},
}};

inline constexpr int kSliderSteps = 1000;

// Slider position for a value in internal units, clamped to the reach; and back.
int SliderPosition(const InputRow& row, double valueCm);
double SliderValue(const InputRow& row, int position);

}  // namespace orvane::explorer

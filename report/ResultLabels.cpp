#include "report/ResultLabels.h"

#include <array>

#include "solver/Inputs.h"

namespace orvane::report {

namespace {

constexpr std::size_t kConditionEqualsColumn = 33;
constexpr std::size_t kSummaryCount = 4;  // Q, Hp, Hp/H0, Pmax

struct UnitNames {
  const char* mm;
  const char* cm;
};

// The file holds mu as the two Shift_JIS bytes it has always held; the captions are UTF-8.
std::string FileBytes(std::string_view caption) {
  constexpr std::string_view kMuUtf8 = "\u03bc";
  std::string bytes(caption);
  if (const auto mu = bytes.find(kMuUtf8); mu != std::string::npos) {
    bytes.replace(mu, kMuUtf8.size(), "\x83\xCA");
  }
  return bytes;
}

constexpr std::array<UnitNames, kSummaryCount> kSummaryNames = {{
    {"Flow Rate Q (mm3/s.mm)", "Flow Rate Q (cm3/s.cm)"},
    {"Coating Thickness of Product Hp (mm)", "Coating Thickness of Product Hp (cm)"},
    {"Coating Thickness Ratio Hp/H0", "Coating Thickness Ratio Hp/H0"},
    {"Maximum Pressure Pmax (Pa)", "Maximum Pressure Pmax (Pa)"},
}};

std::string PaddedLabel(std::string text, std::size_t equalsColumn, std::string_view after) {
  text.resize(equalsColumn, ' ');
  text += '=';
  text += after;
  return text;
}

}  // namespace

std::string ConditionLabel(std::size_t field, bool unitMm) {
  const std::string_view caption =
      solver::Caption(solver::kInputs.at(field), solver::UnitOf(unitMm));
  return PaddedLabel("  " + FileBytes(caption), kConditionEqualsColumn, " ");
}

std::string SummaryLabel(std::size_t line, bool unitMm) {
  const UnitNames& names = kSummaryNames.at(line);
  return PaddedLabel(unitMm ? names.mm : names.cm, kSummaryEqualsColumn, "  ");
}

}  // namespace orvane::report

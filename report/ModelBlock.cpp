#include "report/ModelBlock.h"

#include "report/NumberForms.h"
#include "solver/Inputs.h"

namespace orvane::report {

namespace {

using Ext = long double;

// As the operating conditions: the "=" in column 33.
constexpr std::size_t kEqualsColumn = 33;
constexpr std::size_t kSummaryEqualsColumn = 38;
// Enough digits that the file gives back the typed value.
constexpr int kOptionDigits = 15;

std::string Padded(std::string text, std::size_t column, std::string_view after) {
  text.resize(column, ' ');
  text += '=';
  text += after;
  return text;
}

Ext ToFileUnit(const solver::ModelInputRow& row, double value, bool unitMm) {
  return row.followsUnit ? Ext{value} * solver::LengthFromCm(solver::UnitOf(unitMm)) : Ext{value};
}

}  // namespace

std::string ModelOptionLabel(std::size_t row, bool unitMm) {
  const solver::ModelInputRow& input = solver::kModelInputs.at(row);
  return Padded("  " + std::string(unitMm ? input.captionMm : input.captionCm), kEqualsColumn, " ");
}

std::string ExitConditionLabel() {
  return Padded("  Exit Condition", kEqualsColumn, " ");
}

std::vector<std::string> ModelOptionLines(const solver::ModelOptions& options, bool unitMm,
                                          char decimalSeparator) {
  if (!options.Active()) return {};
  std::vector<std::string> lines = {std::string(kModelTitle)};
  for (std::size_t i = 0; i < solver::kModelInputs.size(); ++i) {
    const solver::ModelInputRow& row = solver::kModelInputs[i];
    const std::optional<double>& value = options.*row.field;
    if (!value) continue;
    lines.push_back(ModelOptionLabel(i, unitMm) + FormatGeneral(ToFileUnit(row, *value, unitMm),
                                                                kOptionDigits, 2,
                                                                decimalSeparator));
  }
  if (options.exit != solver::ExitCondition::kNip) {
    lines.push_back(ExitConditionLabel() + std::string(solver::RowOf(options.exit).name));
  }
  lines.emplace_back();
  return lines;
}

std::vector<std::string> ModelSummaryLines(const solver::CalculationState& s, char sep) {
  const bool mm = s.UnitMm;
  const solver::ModelResults& r = s.ModelOut;
  const Ext toUnit = solver::LengthFromCm(solver::UnitOf(mm));
  std::vector<std::string> lines = {
      Padded("Meniscus Pressure p_men (Pa)", kSummaryEqualsColumn, "  ") +
          FormatExponent(r.meniscusPressure, 3, 2, sep),
      Padded(std::string("Meniscus Gap H(0) (") + (mm ? "mm)" : "cm)"), kSummaryEqualsColumn,
             "  ") +
          FormatGeneral(Ext{r.meniscusGap} * toUnit, 6, 2, sep),
  };
  if (s.Model.surfaceTension) {
    lines.push_back(Padded("Capillary Number Ca", kSummaryEqualsColumn, "  ") +
                    FormatGeneral(r.capillaryNumber, 4, 2, sep));
  }
  if (s.Model.HasCover()) {
    lines.push_back(Padded(std::string("Largest Cover Deflection (") + (mm ? "mm)" : "cm)"),
                           kSummaryEqualsColumn, "  ") +
                    FormatGeneral(Ext{r.maxDeflection} * toUnit, 4, 2, sep));
  }
  if (s.Model.exit != solver::ExitCondition::kNip) {
    lines.push_back(Padded(std::string("Exit Past the Nip x_s - L (") + (mm ? "mm)" : "cm)"),
                           kSummaryEqualsColumn, "  ") +
                    FormatGeneral(Ext{r.exitPastNip} * toUnit, 4, 2, sep));
  }
  return lines;
}

}  // namespace orvane::report

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/CalculationState.h"
#include "solver/ModelOptions.h"

// The result file's block of model options, written after the operating conditions by a run
// with options only, so that a legacy run's file keeps every byte and no reader can take the
// file of one model for the other's.
namespace orvane::report {

inline constexpr std::string_view kModelTitle = "[MODEL OPTIONS]";

// The label of model option `row` up to and including the space after its "=", as the
// operating conditions' labels are laid out.
std::string ModelOptionLabel(std::size_t row, bool unitMm);

// The label of the exit condition's line, which names it after the "=" and its space.
std::string ExitConditionLabel();

// The block's lines: the title, one line per option given, an empty line; nothing when the
// options are off. Lengths in the file's unit, with the file's decimal symbol.
std::vector<std::string> ModelOptionLines(const solver::ModelOptions& options, bool unitMm,
                                          char decimalSeparator);

// The answers a run with options adds to the summary, for the console: the meniscus pressure,
// the capillary number, the largest cover deflection and the exit's distance past the nip.
std::vector<std::string> ModelSummaryLines(const solver::CalculationState& state,
                                           char decimalSeparator);

}  // namespace orvane::report

#include "cli/TargetOptions.h"

#include <cmath>

#include "cli/ArgumentNumber.h"
#include "cli/ExitStatusHelp.h"
#include "cli/FieldWords.h"
#include "cli/InputOptions.h"
#include "report/NumberText.h"
#include "solver/Inputs.h"
#include "study/FixedInputs.h"

namespace orvane::cli {

namespace {

using Error = std::optional<std::string>;

std::optional<double> ReadPositive(const std::string& text, char separator) {
  const auto value = ReadArgumentNumber(text, separator);
  if (!value || !(*value > 0.0L) || std::isinf(static_cast<double>(*value))) return std::nullopt;
  return static_cast<double>(*value);
}

// A positive gap or thickness in the chosen unit, into `target`.
auto ReadLength(std::optional<double> TargetOptions::*target, const std::string& name) {
  return [target, name](TargetOptions& o, const std::string& text) -> Error {
    const auto value = ReadPositive(text, o.base.decimalSeparator);
    if (!value) return name + " must be a positive number";
    o.*target = *value;
    return std::nullopt;
  };
}

Error ApplyTolerance(TargetOptions& o, const std::string& text) {
  const auto value = report::ReadProgramNumber(text, o.base.decimalSeparator);
  if (!value || !(*value > 0.0 && *value < 1.0)) {
    return "--tolerance must be a number between 0 and 1, such as 1e-9";
  }
  o.tolerance = *value;
  return std::nullopt;
}

OptionTable<TargetOptions> TargetTable() {
  OptionTable<TargetOptions> table = {
      {"--hp", "VALUE", "wanted coating thickness in the chosen unit",
       [](TargetOptions& o, const std::string& text) -> Error {
         if (!ReadPositive(text, o.base.decimalSeparator)) return "--hp must be a positive number";
         o.hpText = text;
         return std::nullopt;
       }},
      {"--H0-from", "VALUE", "smallest gap searched (default 0.001 mm, 0.0001 cm)",
       ReadLength(&TargetOptions::from, "--H0-from")},
      {"--H0-to", "VALUE", "largest gap searched (default 10 mm, 1 cm)",
       ReadLength(&TargetOptions::to, "--H0-to")},
      {"--tolerance", "R", "relative width at which the search stops (default 1e-9)",
       ApplyTolerance},
      {"--converged", "",
       "search by the model's Hp without the grid (what finer grids\n"
       "converge to), and give the result file's Hp at that gap with\n"
       "its error",
       [](TargetOptions& o, const std::string&) -> Error {
         o.converged = true;
         return std::nullopt;
       }},
  };
  for (auto& row : InputRowsOf<TargetOptions>(solver::kGapInput)) table.push_back(row);
  table.push_back(FormatRow<TargetOptions>());
  table.push_back(HelpRow<TargetOptions>());
  return table;
}

}  // namespace

std::variant<TargetOptions, UsageError> ParseTarget(const std::vector<std::string>& args,
                                                    char defaultSeparator) {
  TargetOptions start;
  start.base.decimalSeparator = defaultSeparator == ',' ? ',' : '.';
  auto parsed = ParseOptions(TargetTable(), args, start);
  auto* options = std::get_if<TargetOptions>(&parsed);
  if (options == nullptr || options->base.help) return parsed;
  FillUntypedInputs(options->base);
  if (auto error = FinishTargetOptions(*options)) return UsageError{*error};
  return parsed;
}

std::optional<std::string> FinishTargetOptions(TargetOptions& options) {
  if (options.hpText.empty()) return "target needs --hp VALUE";
  const char separator = options.base.decimalSeparator;
  if (!ReadPositive(options.hpText, separator)) return "--hp must be a positive number";
  const solver::Unit unit = options.base.inputs.unit;
  study::TargetRequest& request = options.request;
  request.base = {options.base.inputs, separator, options.base.model};
  request.wantedHp = study::WantedHpInCm(*ReadArgumentNumber(options.hpText, separator), unit);
  request.limits = study::DefaultSearchLimits(unit);
  request.limits.from = options.from.value_or(request.limits.from);
  request.limits.to = options.to.value_or(request.limits.to);
  request.limits.relativeTolerance = options.tolerance.value_or(request.limits.relativeTolerance);
  request.converged = options.converged;
  if (const auto error = study::CheckTarget(request)) return OptionWords(*error);
  if (const auto error = study::CheckFixedInputs(request.base, {solver::kGapInput})) {
    return OptionWords(*error);
  }
  return std::nullopt;
}

std::string TargetHelp() {
  return "Usage: orvane-cli target --hp VALUE [options]\n"
         "Finds the smallest minimum gap H0 that gives the coating thickness Hp = VALUE,\n"
         "the other inputs fixed, and prints the gap, the Hp it gives and the number of runs.\n"
         "\n" +
         OptionHelp(TargetTable()) +
         "\n"
         "Each step is a whole run. The search keeps a bracket of gaps, the lower one giving\n"
         "less than the wanted Hp and the upper one at least as much, and narrows it by false\n"
         "position (Illinois), bisecting when that is slow, until the bracket is narrower than\n"
         "the tolerance times the gap or its ends are neighbouring doubles; it prints the upper\n"
         "end, to the digits that tolerance justifies. How close that gets: the gap is the\n"
         "smallest one giving the wanted Hp to within that relative tolerance. Hp itself is\n"
         "computed on a grid of 0.001 cm with an iteration that stops at its own tolerance,\n"
         "so as a function of H0 it is not perfectly smooth: the printed Hp reaches the wanted\n"
         "value but may exceed it by its own resolution, and an Hp that several gaps give\n"
         "alike yields the smallest of them. Inputs that no gap can run (a bead wider than a\n"
         "radius, a zero speed or viscosity) are refused before the first run.\n"
         "\n" +
         ExitStatusHelp();
}

}  // namespace orvane::cli

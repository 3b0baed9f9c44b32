#include "cli/TargetOptions.h"

#include <cmath>

#include "cli/ArgumentNumber.h"
#include "cli/ExitStatusHelp.h"
#include "cli/FieldWords.h"
#include "cli/InputOptions.h"
#include "cli/VaryOption.h"
#include "report/NumberText.h"
#include "solver/Inputs.h"
#include "study/FixedInputs.h"
#include "study/SweepVariables.h"

namespace orvane::cli {

namespace {

using Error = std::optional<std::string>;

std::optional<double> ReadPositive(const std::string& text, char separator) {
  const auto value = ReadArgumentNumber(text, separator);
  if (!value || !(*value > 0.0L) || std::isinf(static_cast<double>(*value))) return std::nullopt;
  return static_cast<double>(*value);
}

// A positive end of the range in the chosen unit, into `target`; `gap` for the options that
// bound the gap only.
auto ReadLength(std::optional<double> TargetOptions::*target, const std::string& name, bool gap) {
  return [target, name, gap](TargetOptions& o, const std::string& text) -> Error {
    const auto value = ReadPositive(text, o.base.decimalSeparator);
    if (!value) return name + " must be a positive number";
    o.*target = *value;
    o.gapRangeTyped = o.gapRangeTyped || gap;
    return std::nullopt;
  };
}

// A positive number typed as is, kept as text until the unit is known.
auto ReadGoal(std::string TargetOptions::*target, const std::string& name) {
  return [target, name](TargetOptions& o, const std::string& text) -> Error {
    if (!ReadPositive(text, o.base.decimalSeparator)) return name + " must be a positive number";
    o.*target = text;
    return std::nullopt;
  };
}

Error ApplyAdjust(TargetOptions& o, const std::string& name) {
  if (!study::VariableIndex(name)) {
    return "--adjust: unknown input '" + name + "' (" +
           VariedNames(0, study::kVariableCount, " ", " ") + ")";
  }
  o.adjust = name;
  return std::nullopt;
}

// The goal and the adjusted input, checked against the other options typed.
Error GoalOptionsFault(const TargetOptions& options, std::size_t adjusted) {
  const std::string name(study::VariableName(adjusted));
  const bool typed = study::IsModelOption(adjusted)
                         ? !options.base.modelTexts[study::ModelRow(adjusted)].empty()
                         : options.base.typed[adjusted];
  if (typed) {
    const bool gap = adjusted == solver::kGapInput;
    const char* what = study::IsModelOption(adjusted) ? "model option" : "input";
    return "--" + name + " is the " + what + " target adjusts: give its range by " +
           (gap ? "--H0-from and --H0-to" : "--from and --to");
  }
  if (options.gapRangeTyped && adjusted != solver::kGapInput) {
    return "--H0-from and --H0-to bound the gap: give the range of " + name + " by --from and --to";
  }
  if (options.hpText.empty() && options.pmaxText.empty()) return "target needs --hp VALUE";
  if (!options.hpText.empty() && !options.pmaxText.empty()) {
    return "target takes --hp or --pmax-below, not both";
  }
  return std::nullopt;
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
       ReadGoal(&TargetOptions::hpText, "--hp")},
      {"--pmax-below", "P",
       "instead of a thickness: the value of the adjusted input at\n"
       "which Pmax reaches P Pa, on the side where it stays below",
       ReadGoal(&TargetOptions::pmaxText, "--pmax-below")},
      {"--adjust", "INPUT",
       "the input searched: " + InputNames(", ", " or ") +
           " (default H0), or a\n"
           "model option: " +
           VariedNames(solver::kInputCount, study::kVariableCount, ", ", " or ") +
           "; the others\n"
           "are fixed, each by its option",
       ApplyAdjust},
      {"--H0-from", "VALUE", "smallest gap searched (default 0.001 mm, 0.0001 cm)",
       ReadLength(&TargetOptions::from, "--H0-from", true)},
      {"--H0-to", "VALUE", "largest gap searched (default 10 mm, 1 cm)",
       ReadLength(&TargetOptions::to, "--H0-to", true)},
      {"--from", "VALUE",
       "smallest value of the adjusted input searched (default by\n"
       "input: L 0.1 mm, R1 and R2 1 mm or just above L, U 0.01 mm/s,\n"
       "mu 0.001 Pa.s, n 0.2, sigma 0.1 mN/m, cover-modulus 0.01 MPa,\n"
       "cover-thickness 0.01 mm; a tenth in cm)",
       ReadLength(&TargetOptions::from, "--from", false)},
      {"--to", "VALUE",
       "largest value of the adjusted input searched (default by\n"
       "input: L 1000 mm or just under the smaller radius, R1 and R2\n"
       "10000 mm, U 10000 mm/s, mu 10000 Pa.s, n 2, sigma 1000 mN/m,\n"
       "cover-modulus 10000 MPa, cover-thickness 1000 mm)",
       ReadLength(&TargetOptions::to, "--to", false)},
      {"--tolerance", "R", "relative width at which the search stops (default 1e-9)",
       ApplyTolerance},
      {"--converged", "",
       "search by the model's Hp (or Pmax) without the grid (what\n"
       "finer grids converge to), and give the result file's value at\n"
       "the gap (or input) found with its error",
       [](TargetOptions& o, const std::string&) -> Error {
         o.converged = true;
         return std::nullopt;
       }},
  };
  for (auto& row : InputRowsOf<TargetOptions>()) table.push_back(row);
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
  const std::size_t adjusted = study::VariableIndex(options.adjust).value_or(solver::kGapInput);
  if (auto fault = GoalOptionsFault(options, adjusted)) return fault;
  const char separator = options.base.decimalSeparator;
  const solver::Unit unit = options.base.inputs.unit;
  study::TargetRequest& request = options.request;
  request.base = {options.base.inputs, separator, options.base.model};
  request.adjusted = adjusted;
  if (!options.pmaxText.empty()) {
    request.goal = study::TargetGoal::kPmaxBelow;
    request.pmaxLimit = *ReadPositive(options.pmaxText, separator);
  } else {
    if (!ReadPositive(options.hpText, separator)) return "--hp must be a positive number";
    request.wantedHp = study::WantedHpInCm(*ReadArgumentNumber(options.hpText, separator), unit);
  }
  request.limits = study::DefaultLimits(request.base, adjusted);
  request.limits.from = options.from.value_or(request.limits.from);
  request.limits.to = options.to.value_or(request.limits.to);
  request.limits.relativeTolerance = options.tolerance.value_or(request.limits.relativeTolerance);
  request.converged = options.converged;
  if (const auto error = study::CheckTarget(request)) return OptionWords(*error);
  if (const auto error = study::CheckFixedInputs(request.base, {adjusted})) {
    return OptionWords(*error);
  }
  return std::nullopt;
}

std::string TargetHelp() {
  return "Usage: orvane-cli target --hp VALUE [options]\n"
         "       orvane-cli target --pmax-below P --adjust INPUT [options]\n"
         "Finds the smallest minimum gap H0 that gives the coating thickness Hp = VALUE,\n"
         "the other inputs fixed, and prints the gap, the Hp it gives and the number of runs.\n"
         "With --adjust another input is searched instead and printed as NAME (unit) = value;\n"
         "with --pmax-below, the value at which Pmax reaches P, on the side where Pmax stays\n"
         "below it, which a line names (for U <= value, say). An input that cannot move the\n"
         "goal is refused: Hp does not depend on U or mu unless --sigma or a cover is given.\n"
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
         "radius, a zero speed or viscosity) are refused before the first run. Another input\n"
         "is searched the same way, after a run at each end of its range tells the side that\n"
         "meets the goal; both ends on one side end the search with their values (a\n"
         "quantity that is not monotone, Hp in a radius say, may cross the goal between).\n"
         "\n" +
         ExitStatusHelp();
}

}  // namespace orvane::cli

#include "cli/TargetOptions.h"

#include <charconv>
#include <cmath>
#include <map>

#include "app/NumberInput.h"
#include "cli/OptionSplit.h"

namespace orvane::cli {

namespace {

// The default range in millimetres: from a micrometre to a centimetre.
constexpr double kDefaultFromMm = 0.001;
constexpr double kDefaultToMm = 10.0;

std::optional<double> ReadPositive(const std::string& text, char separator) {
  const auto value = app::ParseNumber(text, separator);
  if (!value || !(*value > 0.0L) || std::isinf(static_cast<double>(*value))) return std::nullopt;
  return static_cast<double>(*value);
}

std::optional<double> ReadTolerance(const std::string& text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !(value > 0.0 && value < 1.0)) {
    return std::nullopt;
  }
  return value;
}

std::optional<UsageError> Apply(TargetOptions& options, const NamedValue& option, bool& hpGiven) {
  const char separator = options.base.decimalSeparator;
  if (option.name == "--tolerance") {
    const auto tolerance = ReadTolerance(option.value);
    if (!tolerance) return UsageError{"--tolerance must be a number between 0 and 1, such as 1e-9"};
    options.limits.relativeTolerance = *tolerance;
    return std::nullopt;
  }
  const auto value = ReadPositive(option.value, separator);
  if (!value) return UsageError{option.name + " must be a positive number"};
  if (option.name == "--hp") {
    hpGiven = true;
    // The wanted thickness is read as the window reads a length.
    const long double typed = *app::ParseNumber(option.value, separator);
    options.wantedHp =
        static_cast<double>(options.base.inputs.unitItemIndex == 0 ? typed * 0.1L : typed);
  } else if (option.name == "--H0-from") {
    options.limits.from = *value;
  } else {
    options.limits.to = *value;
  }
  return std::nullopt;
}

}  // namespace

std::variant<TargetOptions, UsageError> ParseTarget(std::vector<std::string> args,
                                                    char defaultSeparator) {
  const auto taken = TakeOptions(args, {"--hp", "--H0-from", "--H0-to", "--tolerance"});
  if (const auto* error = std::get_if<UsageError>(&taken)) return *error;
  if (SetsOption(args, "--out")) return UsageError{"target keeps no result file"};
  if (SetsOption(args, "--H0")) return UsageError{"H0 is what target searches; give --hp"};
  if (SetsOption(args, "--csv") || SetsOption(args, "--plot")) {
    return UsageError{"target writes neither --csv nor --plot"};
  }
  auto base = ParseSingleRun(args, defaultSeparator);
  if (const auto* error = std::get_if<UsageError>(&base)) return *error;
  TargetOptions options;
  options.base = std::get<SingleRunOptions>(base);
  if (options.base.help) return options;
  const double scale = options.base.inputs.unitItemIndex == 0 ? 1.0 : 0.1;
  options.limits.from = kDefaultFromMm * scale;
  options.limits.to = kDefaultToMm * scale;
  options.limits.relativeTolerance = kDefaultTolerance;
  bool hpGiven = false;
  for (const auto& option : std::get<std::vector<NamedValue>>(taken)) {
    if (auto error = Apply(options, option, hpGiven)) return *error;
  }
  if (!hpGiven) return UsageError{"target needs --hp VALUE"};
  if (!(options.limits.from < options.limits.to)) {
    return UsageError{"--H0-from must be smaller than --H0-to"};
  }
  return options;
}

std::string TargetHelp() {
  return "Usage: orvane-cli target --hp VALUE [options]\n"
         "Finds the smallest minimum gap H0 that gives the coating thickness Hp = VALUE,\n"
         "the other inputs fixed, and prints the gap, the Hp it gives and the number of runs.\n"
         "\n"
         "  --hp VALUE              wanted coating thickness in the chosen unit\n"
         "  --H0-from VALUE         smallest gap searched (default 0.001 mm, 0.0001 cm)\n"
         "  --H0-to VALUE           largest gap searched (default 10 mm, 1 cm)\n"
         "  --tolerance R           relative width at which the search stops (default 1e-9)\n"
         "  --unit, --L, --R1, --R2, --U, --mu, --decimal-separator\n"
         "                          the fixed inputs, as for a single run\n"
         "\n"
         "Each step is a whole run. The search keeps a bracket of gaps, the lower one giving\n"
         "less than the wanted Hp and the upper one at least as much, and narrows it by false\n"
         "position (Illinois), bisecting when that is slow, until the bracket is narrower than\n"
         "the tolerance times the gap or its ends are neighbouring doubles; it prints the upper\n"
         "end. How close that gets: the gap is the smallest one giving the wanted Hp to within\n"
         "that relative tolerance. Hp itself is computed on a grid of 0.001 cm with an iteration\n"
         "that stops at its own tolerance, so as a function of H0 it is not perfectly smooth:\n"
         "the printed Hp reaches the wanted value but may exceed it by its own resolution, and\n"
         "an Hp that several gaps give alike yields the smallest of them.\n"
         "\n"
         "Exit status: 0 found; 6 the wanted Hp is not reached in the range (or already\n"
         "exceeded at its smallest gap); 4 a run failed; 64 bad usage.\n";
}

}  // namespace orvane::cli

#include "cli/CliOptions.h"

#include <array>

#include "app/DecimalSeparator.h"
#include "cli/InputNames.h"
#include "cli/OptionSplit.h"
#include "cli/PlotData.h"

namespace orvane::cli {

namespace {

using FieldsGiven = std::array<bool, 6>;

std::optional<UsageError> Apply(SingleRunOptions& options, const std::string& name,
                                const std::string& value, FieldsGiven& given) {
  if (const auto field = name.rfind("--", 0) == 0 ? InputIndex(name.substr(2)) : std::nullopt) {
    options.inputs.fields[*field] = value;
    given[*field] = true;
  } else if (name == "--unit") {
    if (value != "mm" && value != "cm") return UsageError{"--unit must be mm or cm"};
    options.inputs.unitItemIndex = value == "mm" ? 0 : 1;
  } else if (name == "--out") {
    options.inputs.saveFileName = value;
  } else if (name == "--csv") {
    options.csvFile = value;
  } else if (name == "--plot") {
    if (!ImageFormatFor(value)) {
      return UsageError{"--plot needs a file name ending in .svg or .png"};
    }
    options.plotFile = value;
  } else if (name == "--decimal-separator") {
    if (value.size() != 1 || !app::IsUsableDecimalSeparator(value[0])) {
      return UsageError{
          "--decimal-separator must be one printable character that is not a "
          "digit, sign, space or E"};
    }
    options.decimalSeparator = value[0];
  } else {
    return UsageError{"unknown option " + name};
  }
  return std::nullopt;
}

}  // namespace

std::variant<SingleRunOptions, UsageError> ParseSingleRun(const std::vector<std::string>& args,
                                                          char defaultSeparator) {
  SingleRunOptions options;
  options.decimalSeparator = defaultSeparator;
  FieldsGiven given{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    Option option = SplitOption(args[i]);
    if (option.name == "--help" || option.name == "-h") {
      options.help = true;
      continue;
    }
    if (!option.value) {
      if (i + 1 >= args.size()) return UsageError{"option " + option.name + " needs a value"};
      option.value = args[++i];
    }
    if (auto error = Apply(options, option.name, *option.value, given)) return *error;
  }
  // Untyped fields take the window's start-up texts as the window shows them in this locale.
  const auto startUp = app::StartUpInputs(options.decimalSeparator);
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (!given[i]) options.inputs.fields[i] = startUp.fields[i];
  }
  return options;
}

std::string SingleRunHelp() {
  return "Usage: orvane-cli [options]\n"
         "Runs one coater-bead calculation and writes the result file.\n"
         "\n"
         "  --unit mm|cm            units of the inputs and the file (default mm)\n"
         "  --L TEXT                bead width (default 40.0)\n"
         "  --H0 TEXT               minimum gap (default 0.1)\n"
         "  --R1 TEXT               roll radius (default 100.0)\n"
         "  --R2 TEXT               coater rod radius (default 50.0)\n"
         "  --U TEXT                base film speed, per second (default 4.0)\n"
         "  --mu TEXT               viscosity in Pa.s (default 50.0)\n"
         "  --out FILE              result file (default result.txt)\n"
         "  --decimal-separator C   decimal symbol of the texts and the file\n"
         "                          (default: the locale's, '.' when none); the default\n"
         "                          inputs above are written with it\n"
         "  --csv FILE              also write the whole grid table as CSV (internal units,\n"
         "                          17 significant digits)\n"
         "  --plot FILE.svg|.png    also draw pressure, gap and velocity across the gap\n"
         "  --help                  show this text\n"
         "\n"
         "Inputs are typed as in the window: spaces, sign, digits, the decimal symbol, E\n"
         "exponent. The bead width must lie between 0 and 100 cm.\n"
         "\n"
         "Exit status: 0 complete; 2 input not proper or refused; 3 the result file could not\n"
         "be opened; 4 floating-point or solver error; 5 input/output error while writing;\n"
         "64 bad usage. An output file that cannot be written gives 3 and is left untouched.\n"
         "\n"
         "Studies: 'orvane-cli sweep --help' and 'orvane-cli target --help'.\n";
}

int ExitStatusFor(const app::RunResult& result) {
  switch (result.outcome) {
    case app::RunOutcome::kComplete:
      return result.someStageNotOpened ? kExitFileNotOpened : kExitComplete;
    case app::RunOutcome::kInputNotProper:
    case app::RunOutcome::kInputRefused:
      return kExitInputRefused;
    case app::RunOutcome::kFileNotOpened:
      return kExitFileNotOpened;
    case app::RunOutcome::kFloatingPointError:
    case app::RunOutcome::kSolverError:
      return kExitFloatingPoint;
    case app::RunOutcome::kInOutError:
      return kExitInOut;
  }
  return kExitInOut;
}

}  // namespace orvane::cli

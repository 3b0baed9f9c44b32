#include "cli/SweepOptions.h"

#include <charconv>

#include "cli/OptionSplit.h"
#include "cli/ParallelFor.h"
#include "cli/PlotData.h"

namespace orvane::cli {

namespace {

std::optional<unsigned> ReadThreadCount(const std::string& text) {
  unsigned count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size() || count == 0 ||
      count > kMaxThreads) {
    return std::nullopt;
  }
  return count;
}

std::optional<UsageError> ApplySweepOption(SweepOptions& options, const NamedValue& option,
                                           std::vector<std::string>& varyTexts) {
  if (option.name == "--vary") {
    varyTexts.push_back(option.value);
  } else if (option.name == "--threads") {
    const auto count = ReadThreadCount(option.value);
    if (!count) return UsageError{"--threads must be a whole number from 1 to 256"};
    options.threads = *count;
  } else if (option.name == "--csv") {
    options.csvFile = option.value;
  } else if (option.name == "--files") {
    options.filesDir = option.value;
  } else if (option.name == "--plot") {
    if (!ImageFormatFor(option.value)) {
      return UsageError{"--plot needs a file name ending in .svg or .png"};
    }
    options.plotFile = option.value;
  }
  return std::nullopt;
}

std::optional<UsageError> ReadVaried(SweepOptions& options,
                                     const std::vector<std::string>& varyTexts,
                                     const std::vector<std::string>& fixedArgs) {
  if (varyTexts.empty() || varyTexts.size() > 2)
    return UsageError{"sweep needs one or two --vary options"};
  std::size_t cases = 1;
  for (const auto& text : varyTexts) {
    auto parsed = ParseVariedInput(text, options.base.decimalSeparator);
    if (const auto* error = std::get_if<UsageError>(&parsed)) return *error;
    auto& varied = std::get<VariedInput>(parsed);
    if (!options.varied.empty() && options.varied.front().field == varied.field) {
      return UsageError{varied.name + " is varied twice"};
    }
    if (SetsOption(fixedArgs, "--" + varied.name)) {
      return UsageError{varied.name + " is both fixed and varied"};
    }
    cases *= varied.texts.size();
    options.varied.push_back(std::move(varied));
  }
  if (cases > kMaxCases) return UsageError{"too many cases (at most 1000000)"};
  return std::nullopt;
}

}  // namespace

std::variant<SweepOptions, UsageError> ParseSweep(std::vector<std::string> args,
                                                  char defaultSeparator) {
  const auto taken = TakeOptions(args, {"--vary", "--threads", "--csv", "--files", "--plot"});
  if (const auto* error = std::get_if<UsageError>(&taken)) return *error;
  if (SetsOption(args, "--out")) return UsageError{"sweep keeps result files with --files DIR"};
  auto base = ParseSingleRun(args, defaultSeparator);
  if (const auto* error = std::get_if<UsageError>(&base)) return *error;
  SweepOptions options;
  options.base = std::get<SingleRunOptions>(base);
  options.threads = DefaultThreadCount();
  if (options.base.help) return options;
  std::vector<std::string> varyTexts;
  for (const auto& option : std::get<std::vector<NamedValue>>(taken)) {
    if (auto error = ApplySweepOption(options, option, varyTexts)) return *error;
  }
  if (auto error = ReadVaried(options, varyTexts, args)) return *error;
  return options;
}

std::string SweepHelp() {
  return "Usage: orvane-cli sweep --vary NAME=VALUES [--vary NAME=VALUES] [options]\n"
         "Runs one calculation per combination of the varied inputs and writes a CSV summary.\n"
         "\n"
         "  --vary NAME=start:stop:step   NAME is L, H0, R1, R2, U or mu; values in the chosen\n"
         "  --vary NAME=v1,v2,...         unit, typed as in the window (';' also separates\n"
         "                                list values, and must when the decimal symbol is ',')\n"
         "  --threads N             cases run at once (default: one per core)\n"
         "  --csv FILE              the summary (default: standard output)\n"
         "  --files DIR             keep one result file per case, DIR/case-0001.txt, ...\n"
         "  --plot FILE.svg|.png    each summary value against the first varied input, one\n"
         "                          curve per value of the second\n"
         "  --unit, --L, --H0, --R1, --R2, --U, --mu, --decimal-separator\n"
         "                          the fixed inputs, as for a single run\n"
         "\n"
         "Cases run in the order of the first varied input, the second varying fastest; the\n"
         "output is the same whatever the number of threads. The summary gives the inputs as\n"
         "typed, then N, passes, Q (cm2/s), Hp (cm), Hp/H0, Pmax (Pa) and its position (cm) in\n"
         "internal units with 17 significant digits, and a status: ok, or the error of a case\n"
         "that failed. A failed case does not stop the others.\n"
         "\n"
         "Exit status: 0 all cases ran; 6 some case failed; 3 an output could not be written;\n"
         "64 bad usage.\n";
}

}  // namespace orvane::cli

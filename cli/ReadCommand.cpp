#include "cli/ReadCommand.h"

#include <variant>

#include "charts/RunCharts.h"
#include "charts/FigureRenderer.h"
#include "cli/CliOptions.h"
#include "cli/GridCsv.h"
#include "cli/StudyOutput.h"
#include "report/ResultFile.h"
#include "report/ResultReader.h"

namespace orvane::cli {

namespace {

constexpr const char* kHelp =
    "Usage: orvane-cli read FILE [--csv OUT] [--plot OUT.svg|OUT.png]\n"
    "Reads a result file back (mm or cm, '.' or ',' as decimal symbol) and prints its unit, its\n"
    "grid size and its summary.\n"
    "  --csv OUT     write its table as CSV in internal units (cm, Pa)\n"
    "  --plot OUT    draw its profiles as PNG or SVG, by the extension\n"
    "Exit status: 0 read; 2 not a result file (the line and what was expected are named);\n"
    "3 an output cannot be written; 64 bad usage.\n";

struct ReadOptions {
  std::string file;
  std::string csvFile;
  std::string plotFile;
  bool help = false;
};

std::variant<ReadOptions, UsageError> Parse(const std::vector<std::string>& args) {
  ReadOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--csv" || arg == "--plot") {
      if (i + 1 == args.size()) return UsageError{arg + " needs a file name"};
      (arg == "--csv" ? options.csvFile : options.plotFile) = args[++i];
    } else if (arg.starts_with("--")) {
      return UsageError{"unknown option " + arg};
    } else if (options.file.empty()) {
      options.file = arg;
    } else {
      return UsageError{"one result file at a time (" + arg + " is a second)"};
    }
  }
  if (!options.help && options.file.empty()) return UsageError{"read needs a result file"};
  if (!options.plotFile.empty() && !charts::ImageFormatFor(options.plotFile)) {
    return UsageError{"--plot needs a file name ending in .svg or .png"};
  }
  if (auto refusal = charts::PlotRefusal(options.plotFile)) return UsageError{*refusal};
  return options;
}

void Describe(const report::ResultFileData& data, const solver::CalculationState& state,
              std::ostream& out) {
  out << "unit: " << (data.unitMm ? "mm" : "cm") << ", decimal symbol '" << data.decimalSeparator
      << "', " << data.table.size() << " grid points\n";
  if (!data.summary) {
    out << "no results: the run that wrote this file failed after its heading\n";
    return;
  }
  for (const auto& line : report::SummaryLines(state, data.decimalSeparator)) out << line << '\n';
}

}  // namespace

int RunReadCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto parsed = Parse(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "orvane-cli: " << usage->message << "\nTry 'orvane-cli read --help'.\n";
    return kExitUsage;
  }
  const auto& options = std::get<ReadOptions>(parsed);
  if (options.help) {
    out << kHelp;
    return kExitComplete;
  }
  const auto read = report::ReadResultFile(options.file);
  if (const auto* error = std::get_if<report::ReadError>(&read)) {
    err << "orvane-cli: " << options.file << ": " << error->Message() << '\n';
    return kExitInputRefused;
  }
  const auto& data = std::get<report::ResultFileData>(read);
  const solver::CalculationState state = report::StateFromResultFile(data);
  if (data.table.empty() && !options.plotFile.empty()) {
    err << "orvane-cli: " << options.file << " holds no table to draw\n";
    return kExitInputRefused;
  }
  StudyOutput csv(options.csvFile);
  StudyOutput plot(options.plotFile);
  if (const auto error = csv.Error().has_value() ? csv.Error() : plot.Error()) {
    err << "orvane-cli: " << *error << '\n';
    return kExitFileNotOpened;
  }
  Describe(data, state, out);
  auto error = csv.Wanted() ? csv.CommitText(GridCsv(state)) : std::nullopt;
  if (!error && plot.Wanted()) error = plot.CommitPlot(charts::RunFigure(state));
  if (!error) return kExitComplete;
  err << "orvane-cli: " << *error << '\n';
  return kExitFileNotOpened;
}

}  // namespace orvane::cli

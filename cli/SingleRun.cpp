#include "cli/SingleRun.h"

#include "app/DecimalSeparator.h"
#include "cli/CliOptions.h"
#include "cli/ConsolePlatform.h"
#include "cli/GridCsv.h"
#include "cli/RunPlots.h"
#include "cli/StudyOutput.h"
#include "report/ResultFile.h"

namespace orvane::cli {

namespace {

// The grid table and the plot of a finished run; the status to exit with.
int WriteExtras(const solver::CalculationState& state, StudyOutput& csv, StudyOutput& plot,
                std::ostream& err, int status) {
  auto error = csv.Wanted() ? csv.CommitText(GridCsv(state)) : std::nullopt;
  if (!error && plot.Wanted()) error = plot.CommitPlot(RunFigure(state));
  if (!error) return status;
  err << "orvane-cli: " << *error << '\n';
  return kExitFileNotOpened;
}

}  // namespace

int RunSingle(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseSingleRun(args, app::UserDecimalSeparator());
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "orvane-cli: " << usage->message << "\n"
        << "Try 'orvane-cli --help'.\n";
    return kExitUsage;
  }
  const auto& options = std::get<SingleRunOptions>(parsed);
  if (options.help) {
    out << SingleRunHelp();
    return kExitComplete;
  }
  // Opened before the run, so that an output that cannot be written costs no calculation.
  StudyOutput csv(options.csvFile);
  StudyOutput plot(options.plotFile);
  if (const auto error = csv.Error().has_value() ? csv.Error() : plot.Error()) {
    err << "orvane-cli: " << *error << '\n';
    return kExitFileNotOpened;
  }
  solver::CalculationState state;
  ConsolePlatform platform(err);
  const app::RunResult result =
      app::RunCalculation(state, options.inputs, options.decimalSeparator, platform);
  if (result.outcome != app::RunOutcome::kComplete) return ExitStatusFor(result);
  for (const auto& line : report::SummaryLines(state, options.decimalSeparator)) {
    out << line << '\n';
  }
  return WriteExtras(state, csv, plot, err, ExitStatusFor(result));
}

}  // namespace orvane::cli

#include "cli/SingleRun.h"

#include "app/DecimalSeparator.h"
#include "cli/CliOptions.h"
#include "cli/ConsolePlatform.h"
#include "report/ResultFile.h"

namespace orvane::cli {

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
  solver::CalculationState state;
  ConsolePlatform platform(err);
  const app::RunResult result =
      app::RunCalculation(state, options.inputs, options.decimalSeparator, platform);
  if (result.outcome == app::RunOutcome::kComplete) {
    for (const auto& line : report::SummaryLines(state, options.decimalSeparator)) {
      out << line << '\n';
    }
  }
  return ExitStatusFor(result);
}

}  // namespace orvane::cli

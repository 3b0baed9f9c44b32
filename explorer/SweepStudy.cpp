#include "explorer/SweepStudy.h"

#include <algorithm>

#include "cli/ParallelFor.h"
#include "cli/SweepCases.h"
#include "cli/SweepPlots.h"
#include "cli/SweepRun.h"

namespace orvane::explorer {

std::variant<cli::SweepOptions, std::string> SweepFor(const SweepAsked& asked,
                                                      const app::WindowInputs& base,
                                                      char decimalSeparator) {
  cli::SweepOptions options;
  options.base.inputs = base;
  options.base.decimalSeparator = decimalSeparator;
  options.threads = cli::DefaultThreadCount();
  options.converged = asked.converged;
  for (std::size_t i = 0; i < asked.names.size(); ++i) {
    if (asked.names[i].empty()) continue;
    options.varyTexts.push_back(asked.names[i] + "=" + asked.values[i]);
  }
  if (auto error = cli::ReadVariedInputs(options)) return *error;
  return options;
}

std::size_t SweepOutcome::Failed() const {
  return static_cast<std::size_t>(std::count_if(summaries.begin(), summaries.end(),
                                                [](const cli::CaseSummary& s) { return !s.ok; }));
}

app::WindowInputs SweepOutcome::Inputs(std::size_t position) const {
  const cli::SweepCases cases(options);
  return cases.Inputs(cases.Index(position));
}

std::string SweepOutcome::Csv() const {
  return cli::SweepSummary(cli::SweepCases(options), summaries, options);
}

charts::Figure SweepOutcome::Figure() const {
  return cli::SweepFigure(options.varied, summaries, options.base.UnitMm());
}

std::shared_ptr<const SweepOutcome> RunSweep(const cli::SweepOptions& options,
                                             const cli::StudyControl& control) {
  auto outcome = std::make_shared<SweepOutcome>();
  outcome->options = options;
  outcome->summaries = cli::RunSweepCases(cli::SweepCases(outcome->options), options, control);
  if (control.Stopping()) return nullptr;
  return outcome;
}

}  // namespace orvane::explorer

#include "explorer/SweepStudy.h"

#include <algorithm>

#include "charts/SweepPlots.h"
#include "explorer/FieldCaptions.h"
#include "solver/Inputs.h"
#include "study/ParallelFor.h"
#include "study/SweepCases.h"
#include "study/SweepRun.h"

namespace orvane::explorer {

std::variant<study::SweepRequest, std::string> SweepFor(const SweepAsked& asked,
                                                        const run::WindowInputs& base,
                                                        char decimalSeparator) {
  study::SweepRequest request;
  request.base = {base, decimalSeparator};
  request.threads = study::DefaultThreadCount();
  request.converged = asked.converged;
  for (std::size_t i = 0; i < asked.names.size(); ++i) {
    if (asked.names[i].empty()) continue;
    const auto field = solver::InputIndex(asked.names[i]);
    if (!field) return "There is no input " + asked.names[i];
    auto read = study::ReadVariedInput(*field, asked.values[i], decimalSeparator);
    if (const auto* error = std::get_if<study::FieldError>(&read)) return ViewWords(*error);
    request.varied.push_back(std::get<study::VariedInput>(std::move(read)));
  }
  if (const auto error = study::CheckSweep(request)) return ViewWords(*error);
  return request;
}

std::size_t SweepOutcome::Failed() const {
  return static_cast<std::size_t>(std::count_if(summaries.begin(), summaries.end(),
                                                [](const study::CaseSummary& s) { return !s.ok; }));
}

run::WindowInputs SweepOutcome::Inputs(std::size_t position) const {
  const study::SweepCases cases(request);
  return cases.Inputs(cases.Index(position));
}

std::string SweepOutcome::Csv() const {
  return study::SweepSummary(study::SweepCases(request), summaries, request);
}

charts::Figure SweepOutcome::Figure() const {
  return charts::SweepFigure(request.varied, summaries, request.base.UnitMm());
}

std::shared_ptr<const SweepOutcome> RunSweep(const study::SweepRequest& request,
                                             const study::StudyControl& control) {
  auto outcome = std::make_shared<SweepOutcome>();
  outcome->request = request;
  outcome->summaries = study::RunSweepCases(study::SweepCases(outcome->request), request, control);
  if (control.Stopping()) return nullptr;
  return outcome;
}

}  // namespace orvane::explorer

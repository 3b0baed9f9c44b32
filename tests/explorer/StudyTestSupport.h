#pragma once

#include <QSignalSpy>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunSequence.h"
#include "explorer/ExplorerModel.h"
#include "solver/Inputs.h"

// What the study views' tests share: the command line a user would type for the window's case,
// and waiting for a study without waiting on a human.
namespace orvane::explorer::test {

// The unit, decimal symbol and every input of the window's case but those in `skipped`, as
// command-line options.
inline std::vector<std::string> CaseOptions(const ExplorerModel& model,
                                            const std::vector<std::string>& skipped) {
  std::vector<std::string> args = {"--unit", model.UnitMm() ? "mm" : "cm", "--decimal-separator",
                                   std::string(1, model.DecimalSeparator())};
  for (std::size_t i = 0; i < solver::kInputCount; ++i) {
    const std::string name(solver::kInputs[i].name);
    if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
    args.push_back("--" + name);
    args.push_back(model.Inputs().fields[i]);
  }
  return args;
}

struct CommandOutput {
  int status = 0;
  std::string out;
  std::string err;
};

template <typename Command>
CommandOutput RunCommand(const Command& command, const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

// The window's first case, so that its runner is idle before a study starts.
inline bool FirstCaseShown(ExplorerModel& model) {
  if (model.Latest() != nullptr) return true;
  QSignalSpy spy(&model, &ExplorerModel::resultChanged);
  return spy.wait(60000);
}

}  // namespace orvane::explorer::test

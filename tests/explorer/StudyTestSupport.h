#pragma once

#include <QProcess>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "explorer/ExplorerModel.h"
#include "run/RunSequence.h"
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

// What the command-line program itself answers to `command` and `args`: the same study code
// behind another front-end, so that both must give the same bytes.
inline CommandOutput RunCommandLine(const std::vector<std::string>& command,
                                    const std::vector<std::string>& args) {
  QStringList arguments;
  for (const std::string& arg : command) arguments << QString::fromStdString(arg);
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  process.start(ORVANE_CLI, arguments);
  if (!process.waitForFinished(300000)) return {-1, "", "orvane-cli did not finish"};
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// The window's first case, so that its runner is idle before a study starts.
inline bool FirstCaseShown(ExplorerModel& model) {
  if (model.Latest() != nullptr) return true;
  QSignalSpy spy(&model, &ExplorerModel::resultChanged);
  return spy.wait(60000);
}

// The Model group on, every box chosen, at its start-up values.
inline void SwitchModelOn(ExplorerModel& model) {
  ModelTexts texts = model.Model();
  texts.on = true;
  texts.chosen = {true, true, true};
  model.SetModel(texts);
}

// The case a study was about, changed: another bead width.
inline void ChangeBeadWidth(ExplorerModel& model, const std::string& width) {
  run::WindowInputs inputs = model.Inputs();
  inputs.fields[0] = width;
  model.SetInputs(inputs);
}

}  // namespace orvane::explorer::test

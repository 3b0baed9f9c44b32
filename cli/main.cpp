#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/CheckedOutput.h"
#include "cli/CliOptions.h"
#include "cli/ConvergeCommand.h"
#include "cli/Interruption.h"
#include "cli/MergeCommand.h"
#include "cli/ReadCommand.h"
#include "cli/SingleRun.h"
#include "cli/Sweep.h"
#include "cli/TargetCommand.h"

namespace {

using namespace orvane::cli;

using Command = std::function<int(const std::vector<std::string>&)>;

// The commands after the program name, in the order the help names them; without one, a
// single run.
const std::vector<std::pair<std::string, Command>>& Commands() {
  static const std::vector<std::pair<std::string, Command>> commands = {
      {"sweep",
       [](const auto& args) {
         // A batch log is no terminal: it gets a line now and then instead of a bar.
         return RunSweepCommand(
             args, std::cout, std::cerr,
             isatty(STDERR_FILENO) == 1 ? ProgressForm::kBar : ProgressForm::kLines);
       }},
      {"target", [](const auto& args) { return RunTargetCommand(args, std::cout, std::cerr); }},
      {"read", [](const auto& args) { return RunReadCommand(args, std::cout, std::cerr); }},
      {"merge", [](const auto& args) { return RunMergeCommand(args, std::cout, std::cerr); }},
      {"converge", [](const auto& args) { return RunConvergeCommand(args, std::cout, std::cerr); }},
  };
  return commands;
}

int RunCommand(const std::vector<std::string>& args) {
  const auto& commands = Commands();
  if (!args.empty()) {
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const auto& c) { return c.first == args.front(); });
    if (command != commands.end()) return command->second({args.begin() + 1, args.end()});
  }
  std::vector<std::string> names;
  for (const auto& command : commands) names.push_back(command.first);
  return RunSingle(args, std::cout, std::cerr, names);
}

// No error ends the runner without its one line: a file-system error names the path and the
// system's reason; anything else is a fault of the runner.
int RunReportingErrors(const std::vector<std::string>& args) {
  try {
    return RunCommand(args);
  } catch (const std::filesystem::filesystem_error& error) {
    std::cerr << "orvane-cli: " << error.what() << '\n';
    return kExitFileNotOpened;
  } catch (const std::exception& error) {
    std::cerr << "orvane-cli: internal error: " << error.what() << '\n';
    return kExitInternal;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CatchInterruptions();
  // Standard output is output too: a full disk or a closed pipe is reported, not lost.
  CheckedOutput output(STDOUT_FILENO);
  std::streambuf* const console = std::cout.rdbuf(&output);
  int status = RunReportingErrors({argv + 1, argv + argc});
  std::cout.flush();
  if (const int error = output.Finish()) {
    std::cerr << "orvane-cli: cannot write standard output: " << std::strerror(error) << '\n';
    if (InterruptingSignal() == 0) status = kExitInOut;
  }
  std::cout.rdbuf(console);
  if (InterruptingSignal() != 0) return InterruptedStatus();
  return status;
}

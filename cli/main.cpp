#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/ConvergeCommand.h"
#include "cli/MergeCommand.h"
#include "cli/ReadCommand.h"
#include "cli/SingleRun.h"
#include "cli/Sweep.h"
#include "cli/TargetCommand.h"

namespace {

using Command = std::function<int(const std::vector<std::string>&)>;

// The commands after the program name; without one, a single run.
const std::map<std::string, Command>& Commands() {
  using namespace orvane::cli;
  static const std::map<std::string, Command> commands = {
      {"sweep",
       [](const auto& args) {
         return RunSweepCommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
       }},
      {"target", [](const auto& args) { return RunTargetCommand(args, std::cout, std::cerr); }},
      {"read", [](const auto& args) { return RunReadCommand(args, std::cout, std::cerr); }},
      {"merge", [](const auto& args) { return RunMergeCommand(args, std::cout, std::cerr); }},
      {"converge", [](const auto& args) { return RunConvergeCommand(args, std::cout, std::cerr); }},
  };
  return commands;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty()) {
    const auto command = Commands().find(args.front());
    if (command != Commands().end()) return command->second({args.begin() + 1, args.end()});
  }
  return orvane::cli::RunSingle(args, std::cout, std::cerr);
}

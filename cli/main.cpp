#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/ReadCommand.h"
#include "cli/SingleRun.h"
#include "cli/Sweep.h"
#include "cli/TargetCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args.front() == "sweep" || args.front() == "target")) {
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args.front() == "target") return orvane::cli::RunTargetCommand(rest, std::cout, std::cerr);
    return orvane::cli::RunSweepCommand(rest, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
  }
  if (!args.empty() && args.front() == "read") {
    return orvane::cli::RunReadCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  return orvane::cli::RunSingle(args, std::cout, std::cerr);
}

#pragma once

#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"

namespace orvane::cli::test {

// orvane-cli as its own process, with `environment` ("NAME=value") over the test's own, run to
// its end; its standard output and error as bytes.
Outcome RunProgram(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {});

// The same started without waiting, its standard output and error going to the files named;
// the process id.
int StartProgram(const std::vector<std::string>& args, const std::string& out,
                 const std::string& err, const std::vector<std::string>& environment = {});

// Waits for a started process: its exit status, or 128 + the signal that ended it.
int WaitProgram(int pid);

}  // namespace orvane::cli::test

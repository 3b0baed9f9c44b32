#pragma once

#include <string>
#include <vector>

#include "tests/cli/CliTestSupport.h"

namespace orvane::cli::test {

// orvane-cli as its own process, with `environment` ("NAME=value") over the test's own, run to
// its end; its standard output and error as bytes.
Outcome RunProgram(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {});

}  // namespace orvane::cli::test

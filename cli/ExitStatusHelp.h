#pragma once

#include <string>

namespace orvane::cli {

// The exit statuses of every command, as each --help ends: one table, so that a status means
// the same whichever command gives it.
std::string ExitStatusHelp();

}  // namespace orvane::cli

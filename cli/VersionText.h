#pragma once

#include <string>

namespace orvane::cli {

// What `orvane-cli --version` prints: the program, its version and the model it computes, so
// that a result can be traced to the build that made it.
std::string VersionText();

}  // namespace orvane::cli

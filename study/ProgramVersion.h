#pragma once

#include <string>

namespace orvane::study {

// The version of the programs, "1.0.0", as the build gives it: what --version prints and what
// a sweep part records so that parts of two builds are not joined.
std::string ProgramVersion();

}  // namespace orvane::study

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvane::cli {

// `orvane-cli merge PART.csv... [--csv OUT]`: joins the summaries of a sweep's shards into the
// summary one machine would have written. Returns the exit status.
int RunMergeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvane::cli

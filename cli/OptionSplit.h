#pragma once

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"

namespace orvane::cli {

// "--name=value" split into name and value; a bare "--name" has no value yet.
struct Option {
  std::string name;
  std::optional<std::string> value;
};

Option SplitOption(const std::string& arg);

struct NamedValue {
  std::string name;
  std::string value;
};

// Takes the options named in `names`, with their values, out of `args` and leaves the other
// arguments in their order, for the single-run parser to read.
std::variant<std::vector<NamedValue>, UsageError> TakeOptions(std::vector<std::string>& args,
                                                              const std::set<std::string>& names);

// Whether `args` sets the option `name`, in either of its spellings.
bool SetsOption(const std::vector<std::string>& args, const std::string& name);

}  // namespace orvane::cli

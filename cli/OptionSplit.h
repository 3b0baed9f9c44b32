#pragma once

#include <optional>
#include <string>

namespace orvane::cli {

// "--name=value" split into name and value; a bare "--name" has no value yet.
struct Option {
  std::string name;
  std::optional<std::string> value;
};

Option SplitOption(const std::string& arg);

}  // namespace orvane::cli

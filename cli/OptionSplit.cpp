#include "cli/OptionSplit.h"

namespace orvane::cli {

Option SplitOption(const std::string& arg) {
  const auto eq = arg.find('=');
  if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return {arg, std::nullopt};
  return {arg.substr(0, eq), arg.substr(eq + 1)};
}

std::variant<std::vector<NamedValue>, UsageError> TakeOptions(std::vector<std::string>& args,
                                                              const std::set<std::string>& names) {
  std::vector<NamedValue> taken;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    Option option = SplitOption(args[i]);
    if (names.count(option.name) == 0) {
      rest.push_back(args[i]);
      // A value in the next argument belongs to the option before it, whatever it looks like.
      if (!option.value && option.name.rfind("--", 0) == 0 && option.name != "--help" &&
          i + 1 < args.size()) {
        rest.push_back(args[++i]);
      }
      continue;
    }
    if (!option.value) {
      if (i + 1 >= args.size()) return UsageError{"option " + option.name + " needs a value"};
      option.value = args[++i];
    }
    taken.push_back({option.name, *option.value});
  }
  args = rest;
  return taken;
}

bool SetsOption(const std::vector<std::string>& args, const std::string& name) {
  for (const auto& arg : args) {
    if (SplitOption(arg).name == name) return true;
  }
  return false;
}

}  // namespace orvane::cli

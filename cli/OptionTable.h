#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/CliOptions.h"
#include "cli/OptionSplit.h"

namespace orvane::cli {

// When an option is applied: settings that decide how other values read (the unit, the decimal
// symbol) come first, whatever their place on the line.
enum class OptionPass { kSetting, kValue };

// One row of a command's options: parsing and the help text are both made from it.
template <typename Options>
struct OptionRow {
  std::string name;       // "--unit"
  std::string valueName;  // "mm|cm"; empty for a flag that takes no value
  std::string help;       // one or more lines
  std::function<std::optional<std::string>(Options&, const std::string&)> apply;
  OptionPass pass = OptionPass::kValue;
};

template <typename Options>
using OptionTable = std::vector<OptionRow<Options>>;

// What a command does with an argument that is no option; empty for commands that take none.
template <typename Options>
using Operand = std::function<std::optional<std::string>(Options&, const std::string&)>;

namespace detail {

template <typename Options>
const OptionRow<Options>* FindRow(const OptionTable<Options>& table, const std::string& name) {
  const std::string wanted = name == "-h" ? "--help" : name;
  const auto row = std::find_if(table.begin(), table.end(),
                                [&](const OptionRow<Options>& r) { return r.name == wanted; });
  return row == table.end() ? nullptr : &*row;
}

std::string HelpLines(const std::string& left, const std::string& help);

// The value names of options that name a file or folder: an empty name there is a slip (an
// unset shell variable), never "no output", which is the option left out.
inline const char* PathKind(const std::string& valueName) {
  if (valueName == "DIR") return "folder";
  return valueName.starts_with("FILE") || valueName == "OUT" ? "file" : nullptr;
}

}  // namespace detail

// Reads `args` into `options` by the table. An option may be written "--name value" or
// "--name=value"; a later one overrides an earlier one; "--" ends the options. With --help the
// rest is not checked.
template <typename Options>
std::variant<Options, UsageError> ParseOptions(const OptionTable<Options>& table,
                                               const std::vector<std::string>& args,
                                               Options options,
                                               const Operand<Options>& operand = {}) {
  struct Given {
    const OptionRow<Options>* row;
    std::string value;
  };
  std::vector<Given> given;
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // After "--" every argument is an operand, even one that starts with '-'.
    if (!optionsEnded && args[i] == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded) {
      if (!operand) return UsageError{"unexpected argument '" + args[i] + "'"};
      operands.push_back(args[i]);
      continue;
    }
    Option option = SplitOption(args[i]);
    const auto* row = detail::FindRow(table, option.name);
    // "-" alone names standard input or output, not an option.
    const bool looksLikeOption = option.name.size() > 1 && option.name.front() == '-';
    if (row == nullptr && !looksLikeOption && operand) {
      operands.push_back(args[i]);
      continue;
    }
    if (row == nullptr) {
      if (!looksLikeOption) return UsageError{"unexpected argument '" + args[i] + "'"};
      return UsageError{"unknown option " + option.name};
    }
    if (row->valueName.empty()) {
      if (option.value) return UsageError{"option " + row->name + " takes no value"};
      option.value = "";
    } else if (!option.value) {
      if (i + 1 >= args.size()) return UsageError{"option " + row->name + " needs a value"};
      option.value = args[++i];
    }
    if (const char* kind = detail::PathKind(row->valueName); kind && option.value->empty()) {
      return UsageError{"option " + row->name + " needs a " + kind + " name, not an empty text"};
    }
    if (row->name == "--help") {
      row->apply(options, "");
      return options;
    }
    given.push_back({row, *option.value});
  }
  for (const auto pass : {OptionPass::kSetting, OptionPass::kValue}) {
    for (const auto& g : given) {
      if (g.row->pass != pass) continue;
      if (auto error = g.row->apply(options, g.value)) return UsageError{*error};
    }
  }
  for (const auto& text : operands) {
    if (auto error = operand(options, text)) return UsageError{*error};
  }
  return options;
}

// The option lines of a help text, one block per row in table order.
template <typename Options>
std::string OptionHelp(const OptionTable<Options>& table) {
  std::string text;
  for (const auto& row : table) {
    text +=
        detail::HelpLines(row.name + (row.valueName.empty() ? "" : " " + row.valueName), row.help);
  }
  return text;
}

}  // namespace orvane::cli

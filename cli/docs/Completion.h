#pragma once

#include <map>
#include <string>
#include <vector>

#include "cli/docs/ManPage.h"

namespace orvane::cli::docs {

// What a value is completed with, told by its name in the help: files, folders, the words
// of a "mm|cm" choice, or nothing (a number, a name=values pair).
enum class ValueKind { kNone, kFile, kDirectory, kWords };
ValueKind KindOf(const std::string& valueName);

// The candidates of options whose value names do not tell them (--adjust INPUT, --vary
// NAME=VALUES), by option name. A candidate ending in '=' is completed without a space after.
using OptionWords = std::map<std::string, std::vector<std::string>>;

// Completion scripts for orvane-cli: the commands, each command's options and their values.
std::string BashCompletion(const RunnerHelp& help, const OptionWords& words = {});
std::string ZshCompletion(const RunnerHelp& help, const OptionWords& words = {});

}  // namespace orvane::cli::docs

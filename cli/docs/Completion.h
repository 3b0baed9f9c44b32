#pragma once

#include <string>

#include "cli/docs/ManPage.h"

namespace orvane::cli::docs {

// What a value is completed with, told by its name in the help: files, folders, the words
// of a "mm|cm" choice, or nothing (a number, a name=values pair).
enum class ValueKind { kNone, kFile, kDirectory, kWords };
ValueKind KindOf(const std::string& valueName);

// Completion scripts for orvane-cli: the commands, each command's options and their values.
std::string BashCompletion(const RunnerHelp& help);
std::string ZshCompletion(const RunnerHelp& help);

}  // namespace orvane::cli::docs

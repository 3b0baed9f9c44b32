#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvane::cli {

// One output of a command: the option that named it and the name given.
struct NamedOutput {
  std::string option;
  std::string path;
};

// A usage error when two outputs lead to the same file (after "." and "..", symlinks and
// relative names are resolved), so that one would overwrite the other. Empty names and "-"
// (standard output) are not files.
std::optional<std::string> SharedOutput(const std::vector<NamedOutput>& outputs);

// A usage error when an output would land in the --files folder under a case file's name.
std::optional<std::string> OutputAmongCaseFiles(const std::vector<NamedOutput>& outputs,
                                                const std::string& filesDir);

// "case-0001.txt" and its kin: the case number (from 1), or empty for any other name.
std::optional<std::size_t> CaseFileNumber(const std::string& name);

}  // namespace orvane::cli

#pragma once

#include <string>
#include <vector>

// What a run of the program leaves behind when it is killed outright (SIGKILL, a power cut):
// its working folders and the temporary files of outputs it was writing. Each is held by its
// owner with an advisory lock for as long as it is in use, so that a later run can tell a
// stale one from one that a running program is writing.
namespace orvane::study {

// Removes from `folder` the working folders (".orvane-study-XXXXXX") that no running program
// holds. The paths removed.
std::vector<std::string> RemoveStaleWorkingFolders(const std::string& folder);

// Removes the temporary files (".NAME.tmp-XXXXXX" beside it) of the output `target` that no
// running program holds. The paths removed.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& target);

}  // namespace orvane::study

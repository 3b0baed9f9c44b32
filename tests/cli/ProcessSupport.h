#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace orvane::cli::test {

// orvane-cli as its own process, as a shell starts it, with standard output and error going
// to the given files and `environment` added to this process's; started through `launcher`
// (a program and its first arguments, orvane-cli's path following them) when one is given.
pid_t Start(const std::vector<std::string>& args, const std::string& out, const std::string& err,
            const std::vector<std::string>& environment = {},
            const std::vector<std::string>& launcher = {});

// The exit status; a process killed by a signal, which had no say, gives -1.
int Wait(pid_t pid);

// Every name under `dir`, at any depth.
std::vector<std::string> AllNames(const std::string& dir);

}  // namespace orvane::cli::test

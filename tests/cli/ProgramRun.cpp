#include "tests/cli/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <stdexcept>

#include "tests/support/TestSupport.h"

extern char** environ;

namespace orvane::cli::test {

namespace {

std::string NameOf(const std::string& entry) {
  return entry.substr(0, entry.find('='));
}

// The test's environment with the given entries in place of those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& given) {
  std::vector<std::string> all = given;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    for (const auto& g : given) replaced = replaced || NameOf(g) == NameOf(entry);
    if (!replaced) all.push_back(entry);
  }
  return all;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

int StartProgram(const std::vector<std::string>& args, const std::string& out,
                 const std::string& err, const std::vector<std::string>& environment) {
  std::vector<std::string> argv = {ORVANE_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = Environment(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(),
                                  Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

int WaitProgram(int pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Outcome RunProgram(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment) {
  const orvane::test::TempDir dir;
  const std::string out = dir.File("out"), err = dir.File("err");
  const int status = WaitProgram(StartProgram(args, out, err, environment));
  return {status, orvane::test::ReadBytes(out), orvane::test::ReadBytes(err)};
}

}  // namespace orvane::cli::test

// orvane-cli-docs RUNNER VERSION DATE FOLDER: asks the built runner for its help texts and
// writes its manual page (orvane-cli.1) and completions (orvane-cli.bash, _orvane-cli for
// zsh) into FOLDER, so that every option in the tables appears in them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "cli/docs/Completion.h"
#include "cli/docs/ManPage.h"

namespace {

using namespace orvane::cli::docs;

std::string HelpOf(const std::string& runner, const std::string& command) {
  const std::string line = "'" + runner + "' " + command + (command.empty() ? "" : " ") + "--help";
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + line);
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  if (pclose(pipe) != 0) throw std::runtime_error(line + " failed");
  return text;
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: orvane-cli-docs RUNNER VERSION DATE FOLDER\n";
    return 64;
  }
  try {
    const std::string runner = argv[1];
    RunnerHelp help{ParseHelp(HelpOf(runner, "")), {}};
    for (const auto& command : CommandsNamed(help.single)) {
      help.commands.emplace_back(command, ParseHelp(HelpOf(runner, command)));
    }
    const std::filesystem::path folder = argv[4];
    std::filesystem::create_directories(folder);
    Write(folder / "orvane-cli.1", ManPage(help, argv[2], argv[3]));
    Write(folder / "orvane-cli.bash", BashCompletion(help));
    Write(folder / "_orvane-cli", ZshCompletion(help));
  } catch (const std::exception& error) {
    std::cerr << "orvane-cli-docs: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

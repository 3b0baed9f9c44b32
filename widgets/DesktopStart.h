#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::gui {

// --help and --version answer on standard output and end the program; they need neither a
// display nor the platform plugin, whose start-up warnings would follow the answer.
inline bool AsksHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const std::string_view option : {"--help", "--help-all", "-h", "-?", "--version", "-v"}) {
      if (option == argv[i]) return true;
    }
  }
  return false;
}

// Why the window cannot open, when no display is named anywhere: Qt would abort with a page of
// plugin advice and a core dump. A platform chosen by QT_QPA_PLATFORM or -platform is Qt's to
// judge.
inline std::optional<std::string> MissingDisplay(const char* program, int argc, char** argv) {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-platform" || option == "--platform") return std::nullopt;
  }
  return std::string(program) +
         ": no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

}  // namespace orvane::gui

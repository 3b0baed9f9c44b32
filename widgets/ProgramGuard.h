#pragma once

#include <cstdio>
#include <exception>

namespace orvane::gui {

// Exit status of a desktop program that something unforeseen stopped.
inline constexpr int kExitEscaped = 70;

// Runs a desktop program's body; whatever escapes it is told in one line, never as an abort.
template <typename Body>
int RunGuarded(const char* program, const Body& body) {
  try {
    return body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
  } catch (...) {
    std::fprintf(stderr, "%s: unexpected error\n", program);
  }
  return kExitEscaped;
}

}  // namespace orvane::gui

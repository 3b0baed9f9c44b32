#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "cli/CliOptions.h"
#include "cli/SafeText.h"

namespace orvane::cli {

// Writes the one line of a command that cannot go on, "orvane-cli: <message>", and returns
// `status`. A control character in the message (a newline in a file name) is escaped.
inline int StudyFailure(std::ostream& err, const std::string& message, int status) {
  err << "orvane-cli: " << OneLine(message) << '\n';
  return status;
}

// Reports a usage error, or shows the help, or runs the study with its options.
template <typename Options, typename Run>
int RunStudy(const std::string& command, const std::variant<Options, UsageError>& parsed,
             const std::string& help, std::ostream& out, std::ostream& err, const Run& run) {
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    return StudyFailure(err, usage->message + " (see orvane-cli " + command + " --help)",
                        kExitUsage);
  }
  const auto& options = std::get<Options>(parsed);
  if (options.base.help) {
    out << help;
    return kExitComplete;
  }
  return run(options);
}

}  // namespace orvane::cli

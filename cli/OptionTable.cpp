#include "cli/OptionTable.h"

namespace orvane::cli::detail {

namespace {

// The column at which the help of an option starts.
constexpr std::size_t kHelpColumn = 26;

}  // namespace

std::string HelpLines(const std::string& left, const std::string& help) {
  std::string text = "  " + left;
  // An option too long for its column gets its help on the lines below.
  if (text.size() + 1 > kHelpColumn) text += "\n" + std::string(kHelpColumn, ' ');
  text += std::string(kHelpColumn - std::min(text.size(), kHelpColumn), ' ');
  std::size_t start = 0;
  while (start <= help.size()) {
    const auto end = std::min(help.find('\n', start), help.size());
    if (start > 0) text += std::string(kHelpColumn, ' ');
    text += help.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return text;
}

}  // namespace orvane::cli::detail

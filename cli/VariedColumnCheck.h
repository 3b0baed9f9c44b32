#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::cli {

// What the parts of a sweep say about its whole: every case's inputs and model options in case
// order (as the summary writes them, with '.'; an option not given is empty), where each case's
// line is for messages, the summary's header and the fingerprint the parts carry.
struct JoinedInputs {
  std::vector<std::vector<std::string>> inputs;
  std::vector<std::string> where;
  std::string header;  // with its line end, without the part column
  std::uint64_t fingerprint = 0;
  bool unitMm = true;
};

// In a sweep of one varied input or model option no pattern among the lines shows a value
// changed there: the varied column is checked against the sweep the parts' fingerprint names. A
// range's values are made again from the lines; a line that differs from them is refused, with its
// line, when the values so made carry the parts' fingerprint. A column no such range mends, a
// list's, is refused whole when it does not carry the fingerprint itself.
std::optional<std::string> ChangedVariedValue(const JoinedInputs& joined);

}  // namespace orvane::cli

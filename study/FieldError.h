#pragma once

#include <string>

namespace orvane::study {

// Why a request cannot be run, tied to what it concerns, so that each front-end names the field
// in its own words (the command line its option, a window its field) and marks it.
struct FieldError {
  // An input's short name ("L"), a part of the request ("hp", "from", "to", "tolerance",
  // "threads", "shard", "varied"), or empty when the request as a whole is at fault.
  std::string field;
  // Follows the front-end's name for the field: " must be a positive number".
  std::string message;
  // A second field the message ends with, named the same way; empty when none.
  std::string other;
};

}  // namespace orvane::study

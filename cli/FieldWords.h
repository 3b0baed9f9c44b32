#pragma once

#include <string>

#include "study/FieldError.h"

namespace orvane::cli {

// A study's field error in the command line's words: the field named by its option.
std::string OptionWords(const study::FieldError& error);

}  // namespace orvane::cli

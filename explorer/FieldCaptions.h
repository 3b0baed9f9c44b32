#pragma once

#include <string>

#include "study/FieldError.h"

namespace orvane::explorer {

// A study's field error in the window's words: the field named as the view labels it ("the
// wanted Hp", an input by its short name).
std::string ViewWords(const study::FieldError& error);

// The same as a sentence of its own, starting with a capital.
std::string ViewSentence(const study::FieldError& error);

}  // namespace orvane::explorer

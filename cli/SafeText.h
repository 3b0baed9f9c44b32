#pragma once

#include <string>
#include <string_view>

// Texts from outside (file names above all) made safe for where they are shown.
namespace orvane::cli {

// `text` on one line: each control character (a newline or escape in a file name) written as
// a C escape ("\n", "\r", "\t", "\x1b"), so that a message never splits and a terminal never
// takes part of a name as a command. Other bytes stay as they are.
std::string OneLine(std::string_view text);

// `text` as well-formed UTF-8: every byte that does not belong to a well-formed sequence (a
// name in Latin-1, a cut sequence) becomes U+FFFD, the replacement character.
std::string ValidUtf8(std::string_view text);

}  // namespace orvane::cli

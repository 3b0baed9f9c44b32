#pragma once

namespace orvane::run {

// The first character of the decimal symbol of the user's locale (LC_ALL, LC_NUMERIC, LANG),
// or '.' when the locale gives none or it is not a single-byte character.
char UserDecimalSeparator();

}  // namespace orvane::run

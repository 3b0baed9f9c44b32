#include "report/QuickFixed.h"

namespace orvane::report {

bool AppendQuickFixed(std::string& out, double value, int precision, int decimals, int width,
                      char separator) {
  char text[kQuickFixedRoom];
  const char* const end = WriteQuickFixed(text, value, precision, decimals, width, separator);
  if (end == nullptr) return false;
  out.append(text, static_cast<std::size_t>(end - text));
  return true;
}

}  // namespace orvane::report

#include "report/FormTexts.h"

namespace orvane::report {

char* Extend(std::string& out, std::size_t count) {
  const std::size_t at = out.size();
  out.resize(at + count, '0');
  return out.data() + at;
}

void AppendPowerDigits(std::string& out, int magnitude, int exponentDigits) {
  ShortText text;
  PrependPowerDigits(text, magnitude, exponentDigits);
  out += text.View();
}

}  // namespace orvane::report

#include "study/TargetDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvane::study {

int JustifiedDigits(const TargetRequest& request) {
  const double digits = 1.0 + std::ceil(-std::log10(request.limits.relativeTolerance) - 1e-9);
  return static_cast<int>(std::clamp(digits, 1.0, 17.0));
}

std::string Rounded(double value, int digits, Rounding rounding, char separator) {
  long double shown = value;
  if (rounding != Rounding::kNearest && value > 0.0) {
    const long double scale =
        std::pow(10.0L, static_cast<long double>(digits - 1) - std::floor(std::log10(value)));
    shown = rounding == Rounding::kUp ? std::ceil(value * scale - 1e-6L) / scale
                                      : std::floor(value * scale + 1e-6L) / scale;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", digits, shown);
  std::string result(text);
  std::replace(result.begin(), result.end(), '.', separator);
  return result;
}

}  // namespace orvane::study

#include "charts/ChartData.h"

#include <algorithm>
#include <cctype>

namespace orvane::charts {

std::optional<ImageFormat> ImageFormatFor(const std::string& fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string extension = fileName.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return ImageFormat::kPng;
  if (extension == "svg") return ImageFormat::kSvg;
  return std::nullopt;
}

}  // namespace orvane::charts

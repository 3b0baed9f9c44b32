#pragma once

#include <optional>
#include <string>
#include <vector>

// What a plot shows, without the library that draws it.
namespace orvane::cli {

struct Curve {
  std::string name;
  std::vector<double> x;
  std::vector<double> y;
};

struct Panel {
  std::string title;
  std::string xLabel;
  std::string yLabel;
  std::vector<Curve> curves;
};

struct Figure {
  std::vector<Panel> panels;
  int columns = 2;
};

enum class ImageFormat { kPng, kSvg };

// By the file name's extension, in either case; empty for any other name.
std::optional<ImageFormat> ImageFormatFor(const std::string& fileName);

}  // namespace orvane::cli

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What a chart shows, without the library that draws it: the explorer and the command-line
// runner build these from a run or a study and hand them to the one renderer.
namespace orvane::charts {

enum class CurveStyle {
  kLine,      // a line through the points; short series also show their points
  kPoints,    // points only (a marked value)
  kBoundary,  // a wall of the bead, drawn thin and grey
};

struct Curve {
  std::string name;  // legend text, with its unit where it has one; none: not in the legend
  std::vector<double> x;
  std::vector<double> y;
  // Indices at which a new piece of the line starts: a failed case of a study leaves a gap.
  std::vector<std::size_t> breaks;
  CurveStyle style = CurveStyle::kLine;
  std::string pointLabel;   // shown beside each point of a kPoints curve
  bool emphasised = false;  // drawn thicker (the dividing streamline)
  int colour = -1;          // palette slot; -1 takes the next one
};

struct Panel {
  std::string title;
  std::string xLabel;  // with unit
  std::string yLabel;  // with unit
  std::vector<Curve> curves;
  bool logY = false;
  std::string note;  // one line under the title (left-out cases, say)
};

struct Figure {
  std::vector<Panel> panels;
  int columns = 2;
};

enum class ImageFormat { kPng, kSvg };

// By the file name's extension, in either case; empty for any other name.
std::optional<ImageFormat> ImageFormatFor(const std::string& fileName);

}  // namespace orvane::charts

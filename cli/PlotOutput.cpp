#include "cli/PlotOutput.h"

#include "charts/PlotModule.h"

namespace orvane::cli {

std::optional<std::string> CommitPlot(study::StudyOutput& plot, const charts::Figure& figure) {
  const auto format = charts::ImageFormatFor(plot.Target()).value_or(charts::ImageFormat::kPng);
  const charts::Drawing drawing = charts::DrawWithModule(figure, format);
  if (drawing.error) return drawing.error;
  return plot.CommitText(drawing.bytes);
}

}  // namespace orvane::cli

#include "cli/StudyOutput.h"

namespace orvane::cli {

std::optional<std::string> StudyOutput::CommitText(const std::string& text) {
  if (!file_->Write(text) || !file_->Commit()) return file_->Error();
  return std::nullopt;
}

std::optional<std::string> StudyOutput::CommitPlot(const charts::Figure& figure,
                                                   charts::FigureDrawer draw) {
  const auto format = charts::ImageFormatFor(file_->Target()).value_or(charts::ImageFormat::kPng);
  const charts::Drawing drawing = draw(figure, format);
  if (drawing.error) return drawing.error;
  return CommitText(drawing.bytes);
}

}  // namespace orvane::cli

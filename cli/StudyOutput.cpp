#include "cli/StudyOutput.h"

#include "cli/PlotRenderer.h"

namespace orvane::cli {

std::optional<std::string> StudyOutput::CommitText(const std::string& text) {
  if (!file_->Write(text) || !file_->Commit()) return file_->Error();
  return std::nullopt;
}

std::optional<std::string> StudyOutput::CommitPlot(const Figure& figure) {
  const auto format = ImageFormatFor(file_->Target()).value_or(ImageFormat::kPng);
  if (auto error = RenderFigure(figure, file_->TemporaryPath(), format)) return error;
  if (!file_->Commit()) return file_->Error();
  return std::nullopt;
}

}  // namespace orvane::cli

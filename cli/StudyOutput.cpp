#include "cli/StudyOutput.h"

#include "charts/FigureRenderer.h"

namespace orvane::cli {

std::optional<std::string> StudyOutput::CommitText(const std::string& text) {
  if (!file_->Write(text) || !file_->Commit()) return file_->Error();
  return std::nullopt;
}

std::optional<std::string> StudyOutput::CommitPlot(const charts::Figure& figure) {
  const auto format = charts::ImageFormatFor(file_->Target()).value_or(charts::ImageFormat::kPng);
  if (auto error = charts::RenderFigure(figure, file_->TemporaryPath(), format)) return error;
  if (!file_->Commit()) return file_->Error();
  return std::nullopt;
}

}  // namespace orvane::cli

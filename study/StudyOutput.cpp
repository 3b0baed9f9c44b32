#include "study/StudyOutput.h"

namespace orvane::study {

std::optional<std::string> StudyOutput::CommitText(const std::string& bytes) {
  if (!file_->Write(bytes) || !file_->Commit()) return file_->Error();
  return std::nullopt;
}

}  // namespace orvane::study

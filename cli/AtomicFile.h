#pragma once

#include <optional>
#include <string>

namespace orvane::cli {

// An output file that appears only when complete: everything goes to a temporary file in the
// same folder, which Commit renames over the target. Without Commit the temporary file is
// removed, so a failed study leaves nothing half-written behind.
class AtomicFile {
 public:
  // Creates the temporary file at once, so an unwritable target is found before any work.
  explicit AtomicFile(std::string target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Empty when the temporary file could be created; otherwise the one-line reason.
  const std::optional<std::string>& Error() const { return error_; }
  const std::string& Target() const { return target_; }
  const std::string& TemporaryPath() const { return temporary_; }

  // Writes `bytes` to the temporary file, replacing what it held.
  bool Write(const std::string& bytes);
  // Renames the temporary file to the target; false (with Error set) when it fails.
  bool Commit();

 private:
  std::string target_;
  std::string temporary_;
  std::optional<std::string> error_;
  bool committed_ = false;
};

}  // namespace orvane::cli

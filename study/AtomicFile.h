#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace orvane::study {

// An output file that appears only when complete: everything goes to a temporary file beside
// the file it replaces, which Commit renames over it. Without Commit the temporary file is
// removed, so a failed study leaves nothing half-written behind.
//
// Replacing keeps what the user set up: a symbolic link is followed and its target replaced,
// the file's permissions (and, where allowed, its owner) carry over, and a file the user may
// not write is refused rather than renamed over. Devices and pipes (/dev/null, a FIFO) are
// written in place. Every error names the file and the system's reason.
class AtomicFile {
 public:
  // Creates the temporary file at once, so an unwritable target is found before any work.
  explicit AtomicFile(std::string target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Empty while all is well; otherwise the one-line reason.
  const std::optional<std::string>& Error() const { return error_; }
  const std::string& Target() const { return target_; }

  // Writes `bytes` as the whole content.
  bool Write(const std::string& bytes);
  // Puts the written content in place; false (with Error set) when that fails.
  bool Commit();

 private:
  void Open();
  bool Fail(int error);

  std::string target_;       // as the user gave it, for messages
  std::string destination_;  // the file replaced: the target with its links followed
  std::string temporary_;    // empty when writing in place
  int descriptor_ = -1;
  std::optional<std::string> error_;
  bool committed_ = false;
};

// `bytes` as the whole content of `path`, through an AtomicFile; the reason when that fails.
std::optional<std::string> WriteWhole(const std::string& path, const std::string& bytes);

}  // namespace orvane::study

#include "cli/AtomicFile.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace orvane::cli {

namespace {

std::string CannotWrite(const std::string& target, int error) {
  return "cannot write " + target + ": " + std::strerror(error);
}

// mkstemp creates the file readable by the owner only; the finished file gets the permissions
// a newly created file would have.
void GiveUsualPermissions(int descriptor) {
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
}

}  // namespace

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
  if (target_.empty() || std::filesystem::is_directory(target_)) {
    error_ = "cannot write '" + target_ + "': not a file name";
    return;
  }
  const std::filesystem::path path(target_);
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + name.
  std::string name = path.filename().string();
  name.insert(0, 1, '.');
  name.append(".tmp-XXXXXX");
  std::string pattern = (path.parent_path() / name).string();
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0) {
    error_ = CannotWrite(target_, errno);
    return;
  }
  GiveUsualPermissions(descriptor);
  close(descriptor);
  temporary_ = pattern;
}

AtomicFile::~AtomicFile() {
  if (!committed_ && !temporary_.empty()) std::remove(temporary_.c_str());
}

bool AtomicFile::Write(const std::string& bytes) {
  if (error_) return false;
  std::ofstream out(temporary_, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) error_ = "cannot write " + target_ + ": write failed";
  return !error_;
}

bool AtomicFile::Commit() {
  if (error_) return false;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    error_ = CannotWrite(target_, errno);
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace orvane::cli

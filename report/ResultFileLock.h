#pragma once

#include <string>

namespace orvane::report {

// An exclusive advisory lock on a result file for the whole of one run. The writing stages
// open and close the file three times, so a lock tied to their descriptors would be dropped
// between them; this one holds its own descriptor (flock, which no other descriptor's close
// releases). Another run of the program that meets the lock leaves the file alone.
class ResultFileLock {
 public:
  explicit ResultFileLock(const std::string& fileName);
  ~ResultFileLock();
  ResultFileLock(const ResultFileLock&) = delete;
  ResultFileLock& operator=(const ResultFileLock&) = delete;

  // Another run holds the file: this run must not write it.
  bool HeldElsewhere() const { return heldElsewhere_; }
  // Removes the file when this lock created it and the run then wrote nothing, so that a run
  // that could not open its file leaves none behind.
  void RemoveIfCreated();

 private:
  bool TryLock();

  std::string fileName_;
  int descriptor_ = -1;
  bool created_ = false;
  bool heldElsewhere_ = false;
};

// Whether `path` still names the file open on `descriptor`. A lock is taken on a file, not a
// name: once the file was renamed over or removed (a finished run puts its new file in place,
// the last holder of a lock file removes it), a lock on it guards nothing.
bool StillNamed(int descriptor, const std::string& path);

}  // namespace orvane::report

#pragma once

#include <streambuf>
#include <string>

namespace orvane::cli {

// A stream buffer on a file descriptor that remembers why a write failed, so that output to a
// full disk or a closed pipe is reported with the system's reason instead of being lost.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int descriptor);
  ~CheckedOutput() override;
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // Writes what is buffered; the errno of the first failed write so far, or 0.
  int Finish();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int descriptor_;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace orvane::cli

#include "cli/CheckedOutput.h"

#include <unistd.h>

#include <cerrno>

#include "report/StopSignal.h"

namespace orvane::cli {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

CheckedOutput::CheckedOutput(int descriptor) : descriptor_(descriptor), buffer_(kBufferSize, '\0') {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CheckedOutput::~CheckedOutput() {
  Drain();
}

bool CheckedOutput::Drain() {
  const char* data = pbase();
  std::size_t left = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  // After a failure the rest is dropped: the output is already incomplete and reported.
  if (left > 0 && error_ == 0) error_ = report::WriteAll(descriptor_, {data, left});
  return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
  return Drain() ? 0 : -1;
}

int CheckedOutput::Finish() {
  Drain();
  return error_;
}

}  // namespace orvane::cli

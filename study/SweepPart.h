#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane::study {

// What the first line of a shard's summary says about it, so that `merge` can check the parts.
struct PartInfo {
  std::size_t index = 1;  // K of K/N
  std::size_t count = 1;  // N
  std::size_t total = 0;  // cases of the whole sweep
  std::uint64_t fingerprint = 0;

  bool operator==(const PartInfo&) const = default;
};

// "# orvane-cli sweep part K/N of T cases, fingerprint 0123456789abcdef", without line end.
std::string PartLine(const PartInfo& part);

// The line read back; empty when it is not such a line.
std::optional<PartInfo> ReadPartLine(const std::string& line);

}  // namespace orvane::study

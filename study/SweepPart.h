#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane::study {

// What a shard's summary says about itself, so that `merge` can check the parts.
struct PartInfo {
  std::size_t index = 1;  // K of K/N
  std::size_t count = 1;  // N
  std::size_t total = 0;  // cases of the whole sweep
  std::uint64_t fingerprint = 0;
  std::string version;  // of the program that ran the shard

  bool operator==(const PartInfo&) const = default;
};

// The title of the last column of a part, which carries the part's identity so that the part
// stays a plain CSV table for any reader: "part K/N of T cases fingerprint 0123456789abcdef
// orvane-cli 1.0.0". Every row of the part ends with this column, empty.
std::string PartColumn(const PartInfo& part);

// The title read back; empty when it is not such a title.
std::optional<PartInfo> ReadPartColumn(const std::string& title);

}  // namespace orvane::study

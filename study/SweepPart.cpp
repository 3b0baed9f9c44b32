#include "study/SweepPart.h"

#include <cinttypes>
#include <cstdio>

// One text for writing and reading the title, so the two cannot drift apart.
#define ORVANE_PART_COLUMN "part %zu/%zu of %zu cases fingerprint "
#define ORVANE_PART_PROGRAM " orvane-cli "

namespace orvane::study {

std::string PartColumn(const PartInfo& part) {
  char title[128];
  std::snprintf(title, sizeof title, ORVANE_PART_COLUMN "%016" PRIx64 ORVANE_PART_PROGRAM,
                part.index, part.count, part.total, part.fingerprint);
  return title + part.version;
}

std::optional<PartInfo> ReadPartColumn(const std::string& title) {
  PartInfo part;
  int end = 0;
  if (std::sscanf(title.c_str(), ORVANE_PART_COLUMN "%16" SCNx64 ORVANE_PART_PROGRAM "%n",
                  &part.index, &part.count, &part.total, &part.fingerprint, &end) != 4 ||
      end <= 0) {
    return std::nullopt;
  }
  part.version = title.substr(static_cast<std::size_t>(end));
  if (part.version.empty() || part.version.find_first_of(" ,\"") != std::string::npos ||
      PartColumn(part) != title) {
    return std::nullopt;
  }
  return part;
}

}  // namespace orvane::study

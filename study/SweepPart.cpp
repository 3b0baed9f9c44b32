#include "study/SweepPart.h"

#include <cinttypes>
#include <cstdio>

// One text for writing and reading the line, so the two cannot drift apart.
#define ORVANE_PART_LINE "# orvane-cli sweep part %zu/%zu of %zu cases, fingerprint "

namespace orvane::study {

std::string PartLine(const PartInfo& part) {
  char line[128];
  std::snprintf(line, sizeof line, ORVANE_PART_LINE "%016" PRIx64, part.index, part.count,
                part.total, part.fingerprint);
  return line;
}

std::optional<PartInfo> ReadPartLine(const std::string& line) {
  PartInfo part;
  int end = 0;
  if (std::sscanf(line.c_str(), ORVANE_PART_LINE "%16" SCNx64 "%n", &part.index, &part.count,
                  &part.total, &part.fingerprint, &end) != 4 ||
      static_cast<std::size_t>(end) != line.size() || PartLine(part) != line) {
    return std::nullopt;
  }
  return part;
}

}  // namespace orvane::study

#include "study/ProgramVersion.h"

namespace orvane::study {

std::string ProgramVersion() {
  return ORVANE_VERSION;
}

}  // namespace orvane::study

#include "cli/VersionText.h"

namespace orvane::cli {

std::string ProgramVersion() {
  return ORVANE_VERSION;
}

std::string VersionText() {
  return "orvane-cli (Orvane Coater Analysis) " + ProgramVersion() +
         "\n"
         "model: lubrication model of the roll-and-rod coater bead, legacy form (Gill steps\n"
         "on a 0.01 mm grid, the result file's shooting iteration)\n";
}

}  // namespace orvane::cli

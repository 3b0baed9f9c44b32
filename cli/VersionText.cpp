#include "cli/VersionText.h"

#include "study/ProgramVersion.h"

namespace orvane::cli {

std::string VersionText() {
  return "orvane-cli (Orvane Coater Analysis) " + study::ProgramVersion() +
         "\n"
         "model: lubrication model of the roll-and-rod coater bead, legacy form (Gill steps\n"
         "on a 0.01 mm grid, the result file's shooting iteration)\n";
}

}  // namespace orvane::cli

#pragma once

#include <cstdint>
#include <string>

#include "app/RunSequence.h"

namespace orvane::cli {

inline constexpr const char* kCaseOk = "ok";

// What a study keeps of one run: the scalar results in internal units, not the grid.
struct CaseSummary {
  bool ok = false;
  std::string status;  // kCaseOk, or the message of the error that ended the run
  std::int32_t N = 0;
  std::int64_t Passes = 0;
  double Q = 0.0;
  double Hp = 0.0;
  double HpRatio = 0.0;
  double Pmax = 0.0;
  double XPmax = 0.0;
};

// One whole run through the run sequence, with its own state, writing its result file to
// inputs.saveFileName; shows nothing.
CaseSummary RunCase(const app::WindowInputs& inputs, char decimalSeparator);

}  // namespace orvane::cli

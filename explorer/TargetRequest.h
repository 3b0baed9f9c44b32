#pragma once

#include <string>
#include <variant>

#include "app/RunSequence.h"
#include "cli/TargetOptions.h"
#include "cli/TargetStudy.h"

// A thickness target asked for in the explorer, on the window's inputs, read and searched by
// the command line's own target code.
namespace orvane::explorer {

struct TargetAsked {
  std::string hp;         // wanted thickness in the window's unit
  std::string from;       // smallest gap searched; empty: the command line's default
  std::string to;         // largest gap searched; empty: the default
  std::string tolerance;  // relative; empty: the default
};

// The search over `base` (the window's inputs and unit; its gap is the one searched), read as
// `orvane-cli target` reads its options; the reason in the view's words when it makes none.
std::variant<cli::TargetOptions, std::string> TargetFor(const TargetAsked& asked,
                                                        const app::WindowInputs& base,
                                                        char decimalSeparator);

// What an empty field means in `unit`: the command line's defaults, with the decimal symbol.
TargetAsked TargetDefaults(solver::Unit unit, char decimalSeparator);

// What the view says of a search that ended: the gap, its Hp and the runs, or why no gap was
// found; `failed` tells which.
struct TargetAnswer {
  bool failed = false;
  std::string text;
};
TargetAnswer DescribeTarget(const cli::TargetOutcome& outcome, const cli::TargetOptions& options);

}  // namespace orvane::explorer

#pragma once

#include <string>
#include <variant>

#include "run/RunSequence.h"
#include "study/TargetRequest.h"
#include "study/TargetStudy.h"

// A target asked for in the explorer, on the window's inputs, searched by the study code every
// front-end shares.
namespace orvane::explorer {

struct TargetAsked {
  std::string hp;         // wanted thickness in the window's unit, or the Pmax limit in Pa
  std::string from;       // smallest value searched; empty: the default
  std::string to;         // largest value searched; empty: the default
  std::string tolerance;  // relative; empty: the default
  study::TargetGoal goal = study::TargetGoal::kHp;
  std::string adjust = "H0";  // the input searched, by its short name
  bool converged = false;     // by the model's values without the grid
};

// The search over `base` (the window's inputs and unit; the adjusted input is the one
// searched) with the Model group's options (`model`; off: the legacy model); the reason in the
// view's words when the fields make none.
std::variant<study::TargetRequest, std::string> TargetFor(const TargetAsked& asked,
                                                          const run::WindowInputs& base,
                                                          char decimalSeparator,
                                                          const solver::ModelOptions& model = {});

// What an empty range field means for the adjusted input of `asked` over `base`: the study's
// defaults, with the decimal symbol.
TargetAsked TargetDefaults(const TargetAsked& asked, const run::WindowInputs& base,
                           char decimalSeparator);

// What the view says of a search that ended: the gap, its Hp and the runs, or why no gap was
// found; `failed` tells which.
struct TargetAnswer {
  bool failed = false;
  std::string text;
};
TargetAnswer DescribeTarget(const study::TargetOutcome& outcome,
                            const study::TargetRequest& request);

}  // namespace orvane::explorer

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <variant>

#include "explorer/ModelInputs.h"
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
  std::string adjust = "H0";  // the input or model option searched, by its command-line name
  bool converged = false;     // by the model's values without the grid
  bool operator==(const TargetAsked&) const = default;
};

// The search over `base` (the window's inputs and unit; the adjusted input is the one
// searched) with the options the Model group `model` shows (off: the legacy model); an
// adjusted option must be one of them. The reason in the view's words when the fields make
// none.
std::variant<study::TargetRequest, std::string> TargetFor(const TargetAsked& asked,
                                                          const run::WindowInputs& base,
                                                          char decimalSeparator,
                                                          const ModelTexts& model = {});

// The adjusted input or option as the window names it: an input by its short name ("L"), an
// option by the Model group's symbol ("\u03c3").
std::string AdjustedName(std::size_t variable);

// What an empty range field means for the adjusted input of `asked` over `base`: the study's
// defaults, with the decimal symbol.
TargetAsked TargetDefaults(const TargetAsked& asked, const run::WindowInputs& base,
                           char decimalSeparator);

// What the view says of a search that ended: the gap, its Hp and the runs, or why no gap was
// found; `failed` tells which. An option is named as AdjustedName does.
struct TargetAnswer {
  bool failed = false;
  std::string text;
};
TargetAnswer DescribeTarget(const study::TargetOutcome& outcome,
                            const study::TargetRequest& request);

}  // namespace orvane::explorer

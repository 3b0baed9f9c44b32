#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/RunSequence.h"
#include "charts/ChartData.h"
#include "cli/CaseRunner.h"
#include "cli/StudyControl.h"
#include "cli/SweepOptions.h"

// A sweep asked for in the explorer, on the window's inputs, run and written by the command
// line's own sweep code.
namespace orvane::explorer {

struct SweepAsked {
  // The short names ("L", "H0", ...) and the values as `--vary NAME=VALUES` takes them; an
  // empty second name varies one input only.
  std::array<std::string, 2> names;
  std::array<std::string, 2> values;
  bool converged = false;
};

// The sweep over `base` (the window's inputs and unit) that `asked` describes, run on one
// thread per core; the reason in words when it describes none.
std::variant<cli::SweepOptions, std::string> SweepFor(const SweepAsked& asked,
                                                      const app::WindowInputs& base,
                                                      char decimalSeparator);

// A finished sweep: every case's summary in case order.
struct SweepOutcome {
  cli::SweepOptions options;
  std::vector<cli::CaseSummary> summaries;

  std::size_t Failed() const;
  // The inputs of the case at `position`, as its run read them.
  app::WindowInputs Inputs(std::size_t position) const;
  // The summary, byte for byte as `orvane-cli sweep --csv` writes it for the same sweep.
  std::string Csv() const;
  // The summary values against the first varied input, one curve per value of the second.
  charts::Figure Figure() const;
};

// Runs the sweep; null when `control` stopped it before every case had run.
std::shared_ptr<const SweepOutcome> RunSweep(const cli::SweepOptions& options,
                                             const cli::StudyControl& control);

}  // namespace orvane::explorer

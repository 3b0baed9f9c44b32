#pragma once

#include <string>

#include "report/ResultReader.h"
#include "solver/CalculationState.h"
#include "solver/Inputs.h"

namespace orvane::report {

// The grid table of a finished run, one line per grid point from the meniscus to the nip,
// in internal units named in the header, every number with 17 significant digits.
std::string GridCsv(const solver::CalculationState& state);

// The same table in `unit` (lengths and speeds scaled once from the run's doubles in extended
// precision, the gradient per that length), the unit named in every header.
std::string GridCsv(const solver::CalculationState& state, solver::Unit unit);

// The table of a result file read back, in the file's unit, each number with no more digits
// than the file prints.
std::string GridCsv(const ResultFileData& data);

}  // namespace orvane::report

#include "report/ResultReader.h"
#include "solver/BeadLoad.h"

namespace orvane::report {

namespace {

double Scaled(double value, long double factor) {
  return static_cast<double>(value * factor);
}

}  // namespace

ScaleToInternal FileScale(bool unitMm) {
  return unitMm ? ScaleToInternal{0.1L, 10.0L, 0.01L} : ScaleToInternal{1.0L, 1.0L, 1.0L};
}

solver::CalculationState StateFromResultFile(const ResultFileData& data) {
  const ScaleToInternal k = FileScale(data.unitMm);
  solver::CalculationState s;
  s.UnitMm = data.unitMm;
  const solver::Unit unit = solver::UnitOf(data.unitMm);
  for (std::size_t i = 0; i < solver::kInputCount; ++i) {
    const solver::InputRow& input = solver::kInputs[i];
    s.*input.field = Scaled(data.conditions[i], solver::ToInternal(unit, input.dimension));
  }
  s.Model = data.model;
  if (auto& t = s.Model.coverThickness) *t = Scaled(*t, k.length);
  s.N = static_cast<std::int32_t>(data.table.size()) - 1;
  if (s.N >= 0) s.GrowGrid(s.N);
  for (std::size_t i = 0; i < data.table.size(); ++i) {
    const ResultTableRow& row = data.table[i];
    s.X[i] = Scaled(row.X, k.length);
    s.P[static_cast<std::int32_t>(i)] = row.P;
    s.PRatio[i] = row.PRatio;
    s.DPdx[i] = Scaled(row.DPdx, k.gradient);
    s.H[i] = Scaled(row.H, k.length);
    for (std::size_t j = 0; j < row.V.size(); ++j) s.V[i][j] = Scaled(row.V[j], k.length);
  }
  if (data.summary) {
    s.results.Q = Scaled(data.summary->Q, k.flow);
    s.results.Hp = Scaled(data.summary->Hp, k.length);
    s.results.HpRatio = data.summary->HpRatio;
    s.results.Pmax = data.summary->Pmax;
    s.results.XPmax = Scaled(data.summary->XPmax, k.length);
    // The file holds no load: its pressure table gives it, to the digits the table prints.
    s.results.W = LoadOnRod(s);
    s.Done = true;
  }
  return s;
}

}  // namespace orvane::report

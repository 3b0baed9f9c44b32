#include "study/ModelDeviation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "solver/BeadRelations.h"
#include "solver/GridConstants.h"

namespace orvane::study {

namespace {

using Ext = long double;

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr std::array<Ext, 5> kNodes = {
    -0.906179845938663992797626878299392965L, -0.538469310105683091036314420700208805L, 0.0L,
    0.538469310105683091036314420700208805L, 0.906179845938663992797626878299392965L};
constexpr std::array<Ext, 5> kWeights = {
    0.236926885056189087514264040719917363L, 0.478628670499366468041291514835638192L,
    0.568888888888888888888888888888888889L, 0.478628670499366468041291514835638192L,
    0.236926885056189087514264040719917363L};
// Panels in the stretched variable: narrow enough for the nip's bell and the far tail alike.
constexpr Ext kPanelWidth = 0.05L;

// The height a circle of radius r rises over a distance d from its lowest point, without the
// cancellation of r - sqrt(r^2 - d^2) at small d.
Ext Rise(Ext r, Ext d) {
  return d * d / (r + std::sqrt(r * r - d * d));
}

class Bead {
 public:
  explicit Bead(const solver::CalculationState& s)
      : h0_(s.H0), r1_(s.R1), r2_(s.R2), width_(std::sqrt(2.0L * h0_ * r1_ * r2_ / (r1_ + r2_))) {}

  Ext Gap(Ext d) const { return h0_ + Rise(r1_, d) + Rise(r2_, d); }

  // The integral of f(d) from the nip to `to`, taken in t with d = w sinh(t), w the nip's
  // width: the nip's bell and the tail then both span many nodes.
  Ext Integral(const std::function<Ext(Ext)>& f, Ext to) const {
    const Ext end = std::asinh(to / width_);
    const auto panels = std::max<long>(16, std::lround(std::ceil(end / kPanelWidth)));
    const Ext step = end / static_cast<Ext>(panels);
    Ext sum = 0.0L;
    for (long k = 0; k < panels; ++k) {
      const Ext middle = (static_cast<Ext>(k) + 0.5L) * step;
      for (std::size_t j = 0; j < kNodes.size(); ++j) {
        const Ext t = middle + kNodes[j] * step / 2.0L;
        sum += kWeights[j] * f(width_ * std::sinh(t)) * width_ * std::cosh(t);
      }
    }
    return sum * step / 2.0L;
  }

  // The distance from the nip at which the gap is `gap`, within [0, limit].
  Ext DistanceAtGap(Ext gap, Ext limit) const {
    Ext lo = 0.0L;
    Ext hi = limit;
    for (int i = 0; i < 200 && lo < hi; ++i) {
      const Ext mid = (lo + hi) / 2.0L;
      (Gap(mid) < gap ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0L;
  }

 private:
  Ext h0_, r1_, r2_, width_;
};

double Relative(double value, Ext model) {
  return static_cast<double>((Ext{value} - model) / model);
}

}  // namespace

std::optional<ModelAnswers> ContinuousAnswers(const solver::CalculationState& s) {
  const Ext l = s.L;
  const bool bead = s.H0 > 0.0 && l > 0.0L && s.R1 > l && s.R2 > l;
  if (!bead || !(Ext{s.Mu} * s.U > 0.0L)) return std::nullopt;
  const Bead b(s);
  const Ext inverseSquare = b.Integral([&](Ext d) { return 1.0L / std::pow(b.Gap(d), 2); }, l);
  const Ext inverseCube = b.Integral([&](Ext d) { return 1.0L / std::pow(b.Gap(d), 3); }, l);
  ModelAnswers answers;
  answers.hp = inverseSquare / (2.0L * inverseCube);
  // The pressure peaks where the gap is 2 Hp; it rises to there from the nip.
  const Ext peak = b.DistanceAtGap(2.0L * answers.hp, l);
  const Ext scale = 6.0L * Ext{s.Mu} * s.U;
  answers.pmax = scale * b.Integral(
                             [&](Ext d) {
                               const Ext h = b.Gap(d);
                               return (2.0L * answers.hp - h) / (h * h * h);
                             },
                             peak);
  answers.xPmax = l - peak;
  return answers;
}

double NipSteps(const solver::CalculationState& s) {
  return static_cast<double>(solver::NipWidth(s.H0, s.R1, s.R2) / solver::kGridStep);
}

std::optional<GridDeviation> FileDeviation(const solver::CalculationState& s) {
  const auto model = ContinuousAnswers(s);
  if (!model || s.N < 1) return std::nullopt;
  return GridDeviation{Relative(s.results.Hp, model->hp), Relative(s.results.Pmax, model->pmax),
                       NipSteps(s)};
}

}  // namespace orvane::study

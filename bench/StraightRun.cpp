// One calculation of the coater bead, written the plain way in a single file: read the six
// inputs, shoot for the pressure with one full Runge-Kutta-Gill pass per trial gradient, derive
// the profiles and print the result file number by number. It shares nothing with the
// program's libraries, so that the program's whole-process time can be set against what a
// straightforward implementation of the same work takes.
//
//   orvane_straight [--unit mm|cm] [--L V] [--H0 V] [--R1 V] [--R2 V] [--U V] [--mu V]
//                   [--out FILE] [--passes]
//
// Values are typed in the chosen unit ('.' as decimal point); the defaults are the start-up
// inputs. Exit status 0 complete, 2 input refused or the solve failed, 3 the file could not be
// written, 64 bad usage. --passes prints the number of integrated passes on standard output.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kStepCm = 0.001;       // grid spacing along the bead
constexpr long kMaxLastIndex = 100000;  // bead of 100 cm at most
constexpr int kMaxSteppingPasses = 10000;
constexpr int kSecantLimit = 10;
constexpr int kProfilePoints = 11;

// Gill's constants as the model's files were written with them.
constexpr double kAlpha2 = 0.29289321881;
constexpr double kBeta2 = 0.12132034356;
constexpr double kGamma2 = 0.58578643763;
constexpr double kAlpha3 = 1.7071067812;
constexpr double kBeta3 = -4.1213203436;
constexpr double kGamma3 = 3.4142135624;

struct Inputs {  // internal units: cm, cm/s, Pa.s; the start-up inputs
  double L = 4.0;
  double H0 = 0.01;
  double R1 = 10.0;
  double R2 = 5.0;
  double U = 0.4;
  double Mu = 50.0;
};

struct Options {
  bool mm = true;
  double typed[6] = {};  // in the chosen unit
  bool given[6] = {};
  std::string out = "result.txt";
  bool printPasses = false;
};

const char* const kNames[6] = {"L", "H0", "R1", "R2", "U", "mu"};

int Usage(const char* why) {
  std::fprintf(stderr, "orvane_straight: %s\n", why);
  return 64;
}

bool ReadNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(value);
}

// Parses --name VALUE and --name=VALUE; returns 0 or an exit status.
int ParseOptions(int argc, char** argv, Options& o) {
  for (int a = 1; a < argc; ++a) {
    std::string name = argv[a];
    std::string value;
    if (name == "--passes") {
      o.printPasses = true;
      continue;
    }
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    } else if (a + 1 < argc) {
      value = argv[++a];
    } else {
      return Usage("option without a value");
    }
    if (name == "--unit" && (value == "mm" || value == "cm")) {
      o.mm = value == "mm";
      continue;
    }
    if (name == "--out") {
      o.out = value;
      continue;
    }
    int field = 0;
    while (field < 6 && name != std::string("--") + kNames[field]) ++field;
    if (field == 6) return Usage("unknown option");
    if (!ReadNumber(value.c_str(), o.typed[field])) {
      std::fprintf(stderr, "orvane_straight: --%s is not a number\n", kNames[field]);
      return 2;
    }
    o.given[field] = true;
  }
  return 0;
}

// Lengths and the speed are typed in the chosen unit, the viscosity in Pa.s.
Inputs ToInternal(const Options& o) {
  Inputs in;
  double* const fields[6] = {&in.L, &in.H0, &in.R1, &in.R2, &in.U, &in.Mu};
  for (int f = 0; f < 6; ++f) {
    if (o.given[f]) *fields[f] = o.mm && f < 5 ? o.typed[f] * 0.1 : o.typed[f];
  }
  return in;
}

struct Solution {
  long n = 0;
  std::vector<double> x, h, p, dpdx, ratio;
  std::vector<double> v;  // kProfilePoints per grid point
  double q = 0, hp = 0, hpRatio = 0, pmax = 0, xpmax = 0;
  int passes = 0;
};

// The model is evaluated in extended precision, as the program does: each formula in long
// double, each stored value rounded to double.
using Ext = long double;

double Gap(const Inputs& in, double x) {
  const Ext d = Ext{in.L} - x;
  return static_cast<double>(in.H0 + (in.R1 - std::sqrt(Ext{in.R1} * in.R1 - d * d)) +
                             (in.R2 - std::sqrt(Ext{in.R2} * in.R2 - d * d)));
}

// dp/dx of the lubrication equation for the gap h and coat hp.
Ext Slope(const Inputs& in, Ext h, Ext hp) {
  return Ext{6} * in.Mu * in.U * (h - Ext{2} * hp) / (h * h * h);
}

// One classic Gill step for dp/dx = F(H(x_i)): the gradient is held at the step's start, so
// every stage calls the derivative with the same gap.
double GillStep(const Inputs& in, double gap, double hp, double p, double step) {
  Ext k = step * Slope(in, gap, hp);
  Ext y = p + 0.5L * k;
  Ext q = k;
  k = step * Slope(in, gap, hp);
  y += kAlpha2 * (k - q);
  q = kBeta2 * q + kGamma2 * k;
  k = step * Slope(in, gap, hp);
  y += kAlpha3 * (k - q);
  q = kBeta3 * q + kGamma3 * k;
  k = step * Slope(in, gap, hp);
  return static_cast<double>(y + k / Ext{6} - q / Ext{3});
}

// Integrates the pressure from the nip (p = 0) to the meniscus; p[0] is the end pressure and
// p[-1] the step beyond it, kept at the vector's front.
void Pass(const Inputs& in, Solution& s, double hp) {
  double* p = s.p.data() + 1;
  p[s.n] = 0.0;
  for (long i = s.n; i >= 0; --i) p[i - 1] = GillStep(in, s.h[i], hp, p[i], -kStepCm);
}

double FlowRate(const Inputs& in, double g) {
  return in.H0 * in.U / 2.0 - in.H0 * in.H0 * in.H0 * g / (12.0 * in.Mu);
}

// The shooting iteration on the nip gradient g: steps of fixed size until the end pressure
// changes sign, then secant updates, until the sign change lies inside the first grid cell.
bool Shoot(const Inputs& in, Solution& s) {
  const double gStep = 6.0 * in.Mu * in.U / (in.H0 * in.H0) * 0.01;
  double g = 0.0, pPos = -1.0, pNeg = 1.0, gPos = 0.0, gNeg = 0.0;
  int posSecants = 0, negSecants = 0, stepping = 0;
  const double* p = s.p.data() + 1;
  for (;;) {
    s.q = FlowRate(in, g);
    s.hp = s.q / in.U;
    Pass(in, s, s.hp);
    ++s.passes;
    const double p0 = p[0];
    if ((p0 <= 0.0 && p[1] > 0.0) || p0 == 0.0) break;
    const bool positive = p0 > 0.0;
    (positive ? pPos : pNeg) = p0;
    (positive ? gPos : gNeg) = g;
    if (pPos * pNeg > 0.0) {
      if (++stepping > kMaxSteppingPasses) return false;
      g += positive ? gStep : -gStep;
      continue;
    }
    const double slope = (pNeg - pPos) / (gNeg - gPos);
    g = -(pNeg - slope * gNeg) / slope;
    if (++(positive ? posSecants : negSecants) > kSecantLimit) break;
  }
  s.hpRatio = s.hp / in.H0;
  return std::isfinite(p[0]);
}

void Derive(const Inputs& in, Solution& s) {
  const double* p = s.p.data() + 1;
  s.pmax = p[0];
  for (long k = 1; k <= s.n; ++k) {
    if (p[k] > s.pmax) {
      s.pmax = p[k];
      s.xpmax = k * kStepCm;
    }
  }
  for (long i = 0; i <= s.n; ++i) {
    s.ratio[i] = p[i] / s.pmax;
    s.dpdx[i] = Slope(in, s.h[i], s.hp);
    const double gap = s.h[i];
    double* v = &s.v[i * kProfilePoints];
    v[0] = in.U;
    v[kProfilePoints - 1] = 0.0;
    for (int j = 1; j < kProfilePoints - 1; ++j) {
      const double y = gap / 10.0 * j;
      v[j] = in.U * (1.0 - y / gap) -
             gap * gap / (2.0 * in.Mu) * s.dpdx[i] * (y / gap - y * y / (gap * gap));
    }
  }
}

bool Solve(const Inputs& in, Solution& s) {
  if (!(in.L >= 0.0 && in.L <= kMaxLastIndex * kStepCm) || in.Mu * in.U < 0.0) return false;
  s.n = std::lround(in.L / kStepCm);
  const auto size = static_cast<std::size_t>(s.n) + 1;
  s.x.resize(size);
  s.h.resize(size);
  s.p.assign(size + 1, 0.0);
  s.dpdx.resize(size);
  s.ratio.resize(size);
  s.v.resize(size * kProfilePoints);
  for (long i = 0; i <= s.n; ++i) {
    s.x[i] = in.L - (s.n - i) * kStepCm;
    s.h[i] = Gap(in, s.x[i]);
  }
  if (!Shoot(in, s)) return false;
  Derive(in, s);
  return std::isfinite(s.pmax);
}

void WriteConditions(std::FILE* f, const Options& o, const Inputs& in) {
  const char* u = o.mm ? "mm" : "cm";
  const double k = o.mm ? 10.0 : 1.0;
  std::fprintf(f, "\r\n[OPERATING CONDITION]\r\n");
  std::fprintf(f, "  Bead Width L (%s)              = %.*f\r\n", u, o.mm ? 1 : 2, in.L * k);
  std::fprintf(f, "  Minimum Gap H0 (%s)            = %.*f\r\n", u, o.mm ? 3 : 4, in.H0 * k);
  std::fprintf(f, "  Roll Radius R1 (%s)            = %.*f\r\n", u, o.mm ? 2 : 3, in.R1 * k);
  std::fprintf(f, "  Coater Rod Radius R2 (%s)      = %.*f\r\n", u, o.mm ? 2 : 3, in.R2 * k);
  std::fprintf(f, "  Base Film Speed Uf (%s/s)      = %.*f\r\n", u, o.mm ? 1 : 2, in.U * k);
  std::fprintf(f, "  Viscosity \x83\xCA(Pa.s)             = %.2f\r\n\r\n", in.Mu);
}

void WriteHeading(std::FILE* f, bool mm) {
  std::fprintf(f, "[SIMULATION RESULTS]\r\n");
  if (mm) {
    std::fprintf(f,
                 "   X      P       P/Pmax   dP/dx      H      V0    V1    V2    V3    V4    V5"
                 "    V6    V7    V8    V9   V10\r\n");
    std::fprintf(f,
                 "  (mm)   (Pa)      (-)    (Pa/mm)    (mm)   <--------------------------"
                 "--(mm/s)----------------------------> \r\n");
  } else {
    std::fprintf(f,
                 "   X       P     P/Pmax   dP/dx      H      V0    V1    V2    V3    V4    V5"
                 "    V6    V7    V8    V9   V10\r\n");
    std::fprintf(f,
                 "  (cm)    (Pa)    (-)    (Pa/cm)    (cm)  <---------------------------"
                 "--(cm/s)----------------------------> \r\n");
  }
}

// Two spaces before a value that is zero or positive, one before a negative one.
const char* SignGap(double value) {
  return value >= 0.0 ? "  " : " ";
}

void WriteTable(std::FILE* f, bool mm, const Solution& s) {
  const double k = mm ? 10.0 : 1.0;
  const double* p = s.p.data() + 1;
  for (long i = 0; i <= s.n; ++i) {
    const double dpdx = mm ? s.dpdx[i] / 10.0 : s.dpdx[i];
    std::fprintf(f, "%6.*f", mm ? 2 : 3, s.x[i] * k);
    std::fprintf(f, "%s%.2E", SignGap(p[i]), p[i]);
    std::fprintf(f, "  %5.3f", s.ratio[i]);
    std::fprintf(f, "%s%.2E", SignGap(s.dpdx[i]), dpdx);
    std::fprintf(f, "  %*.*f", mm ? 6 : 4, mm ? 2 : 3, s.h[i] * k);
    for (int j = 0; j < kProfilePoints; ++j) {
      std::fprintf(f, j == 0 ? "  %5.*f" : " %5.*f", mm ? 1 : 2, s.v[i * kProfilePoints + j] * k);
    }
    std::fprintf(f, " \r\n");
  }
}

void WriteSummary(std::FILE* f, bool mm, const Solution& s) {
  const char* u = mm ? "mm" : "cm";
  const double k = mm ? 10.0 : 1.0;
  std::fprintf(f, "\r\nFlow Rate Q (%s3/s.%s)                =  %.*f\r\n", u, u, mm ? 3 : 5,
               s.q * k * k);
  std::fprintf(f, "Coating Thickness of Product Hp (%s)  =  %.*f\r\n", u, mm ? 4 : 5, s.hp * k);
  std::fprintf(f, "Coating Thickness Ratio Hp/H0         =  %.3f\r\n", s.hpRatio);
  std::fprintf(f, "Maximum Pressure Pmax (Pa)            =  %.2E  (at x = %5.*f %s)\r\n", s.pmax,
               mm ? 1 : 2, s.xpmax * k, u);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int status = ParseOptions(argc, argv, options)) return status;
  const Inputs in = ToInternal(options);
  Solution s;
  if (!Solve(in, s)) {
    std::fprintf(stderr, "orvane_straight: the inputs have no solution\n");
    return 2;
  }
  std::FILE* f = std::fopen(options.out.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "orvane_straight: cannot open %s\n", options.out.c_str());
    return 3;
  }
  WriteConditions(f, options, in);
  WriteHeading(f, options.mm);
  WriteTable(f, options.mm, s);
  WriteSummary(f, options.mm, s);
  if (std::fclose(f) != 0) return 3;
  if (options.printPasses) std::printf("%d\n", s.passes);
  return 0;
}

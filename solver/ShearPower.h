#pragma once

namespace orvane::solver {

// The powers of a power-law liquid: x^s with s = 1/n, and x^-n, for x >= 0 (0^y is 0 for
// every y, as the callers' zero differences want). When s is a whole or half number (n = 1/2,
// 1/3, 1/4, 1/5, 2/3, 2/5, 2 ...), x^s is a few products and a square root, exact to the
// extended rounding and a fraction of the time of a power; so is x^-n for n = 1, 1/2, 1/4 and 2.
// Otherwise each goes through a power.
class ShearPower {
 public:
  // n as the user gave it: a decimal such as 0.4 is taken as the 2/5 it stands for.
  explicit ShearPower(double n);

  long double Of(long double x) const;        // x^s
  long double InverseN(long double x) const;  // x^-n

  long double s() const { return s_; }

 private:
  long double n_;
  long double s_;
  int whole_ = -1;     // the whole part of s when s is a whole or half number; -1 otherwise
  bool half_ = false;  // s is a half number
};

// x^y for x >= 0 (0 for x = 0), in extended precision through the base-2 logarithm: a third
// of the time of powl, with the error of y log2(x) far below a double's.
long double Power(long double x, long double y);

}  // namespace orvane::solver

// Small mathematical routines of the prototype and target synthesis.

#include "core/math_routines.h"

#include <cmath>

namespace tombax {

double Mocnina(double a, double b) {
  if (b == 0) {
    return 1;
  }
  return std::exp(std::log(a) * b);
}

double SinH(double x) { return (std::exp(x) - std::exp(-x)) / 2; }

double CosH(double x) { return (std::exp(x) + std::exp(-x)) / 2; }

double ArgSinH(double x) { return std::log(x + std::sqrt(x * x + 1)); }

double Soucet_Ctvercu(double a, double b) { return a * a + b * b; }

}  // namespace tombax

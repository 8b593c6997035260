// The minimum filter order that meets the tolerance scheme.

#include "core/minimum_order.h"

#include <cmath>
#include <limits>

#include "core/math_routines.h"

namespace tombax {
namespace {

// Round to the nearest integer, a value halfway between two integers to the even one.
double RoundHalfEven(double v) {
  if (std::fabs(v - std::trunc(v)) == 0.5) {
    return 2 * std::round(v / 2);
  }
  return std::round(v);
}

// Moves the farther outer edge of a band filter inwards so that f1 × f4 = f2 × f3.
void SymmetriseBandEdges(DesignState& s) {
  s.F0_Kvadrat = s.F2 * s.F3;
  const double image_of_f1 = s.F0_Kvadrat / s.F1;
  if (image_of_f1 > s.F4) {
    s.F1 = s.F0_Kvadrat / s.F4;
  } else {
    s.F4 = image_of_f1;
  }
}

// The normalised edges and scale of each filter type; Omega_S holds F2 / F1 on entry.
void SetNormalisedEdges(DesignState& s, char Druh) {
  switch (Druh) {
    case 'D':
      s.F_Mezni = s.F1;
      break;
    case 'H':
      s.F_Mezni = s.F2;
      break;
    case 'P':
      s.Sirka_Pasma = s.F3 - s.F2;
      s.Omega_S = std::fabs((s.F4 * s.F4 - s.F0_Kvadrat) / (s.Sirka_Pasma * s.F4));
      break;
    case 'Z':
      s.Sirka_Pasma = s.F4 - s.F1;
      s.F0_Kvadrat = s.F1 * s.F4;
      s.Omega_S = std::fabs((s.Sirka_Pasma * s.F3) / (s.F3 * s.F3 - s.F0_Kvadrat));
      break;
    default:
      break;
  }
}

// arcosh(y) = ln(y + √(y² − 1)).
double ArcCosH(double y) { return std::log(y + std::sqrt(y * y - 1)); }

}  // namespace

std::optional<std::int32_t> OrderFromEstimate(double x) {
  if (!std::isfinite(x) || x < 0) {
    return std::nullopt;
  }
  double r = RoundHalfEven(x + 0.5);
  if (r == 1) {
    r = 2;
  }
  if (r > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(r);
}

std::optional<std::int32_t> Vypocet_Stupne(DesignState& s, char Aprox, char Druh) {
  s.Omega_S = s.F2 / s.F1;
  if (Druh == 'P' || Druh == 'Z') {
    SymmetriseBandEdges(s);
  }
  SetNormalisedEdges(s, Druh);
  s.Bmin = std::exp(s.Bmin * PowerRatioPerDb);
  s.Bmax = std::exp(s.Bmax * PowerRatioPerDb);
  const double e = (s.Bmin - 1) / (s.Bmax - 1);
  if (!std::isfinite(s.Omega_S)) {
    return std::nullopt;
  }
  double x = 0;
  if (Aprox == 'B') {
    x = (std::log(e) / 2) / std::log(s.Omega_S);
  } else {
    // Beyond about 1e154 the square of ωs overflows and arcosh(ωs) with it: no order can be told.
    const double arcosh_omega = ArcCosH(s.Omega_S);
    if (!std::isfinite(arcosh_omega)) {
      return std::nullopt;
    }
    x = std::log(std::sqrt(e) + std::sqrt(e - 1)) / arcosh_omega;
  }
  return OrderFromEstimate(x);
}

}  // namespace tombax

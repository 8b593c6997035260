// Target denominator of the active design: pole placement and the polynomial product.

#include "core/active_target.h"

#include <array>
#include <cassert>
#include <cmath>

#include "core/cascade_model.h"
#include "core/math_routines.h"

namespace tombax {
namespace {

// Butterworth pole angles 90° + (2k − 1)·90°/N from 180° to 270°, in degrees: for odd N the
// real pole first, the other entries stand for conjugate pairs.
struct PoleAngles {
  // One entry per real pole or conjugate pair; Poly_Akt copies it into Pocet_Sekci.
  std::int32_t count;
  std::array<double, 3> degrees;
};

// Indexed by N − LowestOrder, so N = 2 reads the first row; the zero entries past `count` are
// never read.
constexpr std::array<PoleAngles, 5> PoleAngleTable{{
    {1, {225, 0, 0}},          // N = 2
    {2, {180, 240, 0}},        // N = 3
    {2, {247.5, 202.5, 0}},    // N = 4
    {3, {180, 252, 216}},      // N = 5
    {3, {255, 225, 195}},      // N = 6
}};

constexpr std::int32_t LowestOrder = 2;
constexpr std::int32_t HighestOrder = 6;

// Coefficient rows for c_(N−1), c_(N−2), …; written while the index is 0 or more.
using CoefficientRows = std::array<double, 6>;

// For N = 3 only pole entries 1 and 2 are set, and Poly_Akt has cleared sigma[3] and Modul2[3] to
// 0, so these rows reduce to (s − σ1)(s² − 2σ2·s + M2): the first becomes −(σ1 + 2σ2).
CoefficientRows OddOrderRows(const Vektor& sg, const Vektor& M) {
  const double s1 = sg[1], s2 = sg[2], s3 = sg[3];
  const double m2 = M[2], m3 = M[3];
  return {-(s1 + 2 * s2 + 2 * s3),
          2 * (s1 * s2 + s1 * s3 + 2 * s2 * s3) + m2 + m3,
          -(s1 * (m2 + m3) + 2 * (s2 * m3 + s3 * m2 + 2 * s1 * s2 * s3)),
          2 * (s1 * s3 * m2 + s1 * s2 * m3) + m2 * m3,
          -s1 * m2 * m3,
          0};
}

// For N = 4 the third entry is 0, so the four rows written (c3..c0) are the product of two pair
// factors, with c0 = M1·M2.
CoefficientRows EvenOrderRows(const Vektor& sg, const Vektor& M) {
  const double s1 = sg[1], s2 = sg[2], s3 = sg[3];
  const double m1 = M[1], m2 = M[2], m3 = M[3];
  return {-2 * (s1 + s2 + s3),
          4 * (s1 * s2 + s2 * s3 + s1 * s3) + m1 + m2 + m3,
          -2 * (s1 * m2 + s2 * m1 + s3 * m1 + s1 * m3 + s2 * m3 + s3 * m2 + 4 * s1 * s2 * s3),
          m1 * m2 + m1 * m3 + m2 * m3 + 4 * (s1 * s2 * m3 + s1 * s3 * m2 + s2 * s3 * m1),
          -2 * (s1 * m2 * m3 + s2 * m1 * m3 + s3 * m1 * m2),
          m1 * m2 * m3};
}

}  // namespace

void Poly_Akt(DesignState& s, Vektor& sigma, double bmax_db) {
  const std::int32_t n = s.Stupen;
  assert(n >= LowestOrder && n <= HighestOrder);
  const auto count = static_cast<std::uint8_t>(n + 1);
  Napln_Vektor(s.Modul2, count, 0);
  Napln_Vektor(sigma, count, 0);
  // By the header, d − 1 is ε²; a negative bmax_db makes d greater than 1.
  const double d = std::exp(-bmax_db * PowerRatioPerDb);
  const PoleAngles& poles = PoleAngleTable[static_cast<std::size_t>(n - LowestOrder)];
  s.Pocet_Sekci = poles.count;
  // Any other Aprox leaves sigma and Modul2 as just cleared, while Pocet_Sekci is still set.
  if (s.Aprox == 'B') {
    const double radius = Mocnina(std::sqrt(d - 1), -1.0 / n);
    for (std::int32_t k = 1; k <= poles.count; ++k) {
      const double theta = poles.degrees[static_cast<std::size_t>(k - 1)] / 180 * Pi;
      // The real part is forced negative, and every entry gets the same squared magnitude because
      // these poles lie on one circle.
      sigma[k] = -std::fabs(std::cos(theta)) * radius;
      s.Modul2[k] = radius * radius;
    }
  } else if (s.Aprox == 'C') {
    const double t = 1 / std::sqrt(d - 1);
    const double v = ArgSinH(t) / n;
    const double sh = SinH(v);
    const double ch = CosH(v);
    for (std::int32_t k = 1; k <= poles.count; ++k) {
      const double theta = poles.degrees[static_cast<std::size_t>(k - 1)] / 180 * Pi;
      // For angles between 180° and 270°, cos θ is 0 or negative, so the real part is never
      // positive.
      sigma[k] = std::cos(theta) * sh;
      const double omega = std::sin(theta) * ch;
      s.Modul2[k] = Soucet_Ctvercu(sigma[k], omega);
    }
  }
}

void Polynom_Jmen(DesignState& s, Vektor sigma, std::int32_t n) {
  assert(n >= LowestOrder && n <= HighestOrder);
  Vektor& c = s.Prototyp;
  Napln_Vektor(c, 14, 0);
  c[n] = 1;
  const CoefficientRows rows = n % 2 == 1 ? OddOrderRows(sigma, s.Modul2)
                                          : EvenOrderRows(sigma, s.Modul2);
  for (std::int32_t index = n - 1, row = 0; index >= 0; --index, ++row) {
    c[index] = rows[row];
  }
  // Runs from k = n down so that c[0] is divided last; dividing it first would make it 1 and leave
  // the other coefficients unscaled.
  for (std::int32_t k = n; k >= 0; --k) {
    c[k] = c[k] / c[0];
  }
}

}  // namespace tombax

// Normalised low-pass ladder prototypes (g-values) and their adaptation to the passive ladder.

#include "core/prototypes.h"

#include <cassert>
#include <cmath>

#include "core/math_routines.h"

namespace tombax {
namespace {

// The prototype arrays hold g_1..g_(N+1) at indices 1..N+1 of a 15-element Vektor.
constexpr bool IsPrototypeOrder(std::int32_t n) { return n >= 1 && n <= 13; }

}  // namespace

void Butterworth_g(DesignState& s) {
  const std::int32_t n = s.Stupen;
  assert(IsPrototypeOrder(n));
  // Example: N = 2 gives h = π/4, so g1 = g2 = 2 sin(π/4) ≈ 1.414.
  const double h = HalfPi / n;
  for (std::int32_t k = 1; k <= n; ++k) {
    s.Prototyp[k] = 2 * std::sin((2 * k - 1) * h);
  }
}

void Cebysev_g(DesignState& s) {
  const std::int32_t n = s.Stupen;
  assert(IsPrototypeOrder(n));
  // Bmax is already a linear power ratio here, so ln(Bmax)/4 equals the ripple in dB times
  // ln(10)/40; a Bmax of exactly 1 makes t zero and the prototype values not finite.
  const double t = std::log(s.Bmax) / 4;
  const double beta = std::log(CosH(t) / SinH(t));
  const double gamma = SinH(beta / 2 / n);
  const double theta = Pi / n;
  Vektor& a = s.Cheb_a;
  Vektor& b = s.Cheb_b;
  Vektor& g = s.Prototyp;
  a[1] = std::sin(theta / 2);
  b[1] = gamma * gamma + std::sin(theta) * std::sin(theta);
  g[1] = 2 * a[1] / gamma;
  for (std::int32_t k = 2; k <= n; ++k) {
    a[k] = std::sin((2 * k - 1) * theta / 2);
    b[k] = gamma * gamma + std::sin(k * theta) * std::sin(k * theta);
    // Each g_k is built from g_(k-1), a_(k-1) and b_(k-1), so the values must be filled in rising
    // k, with a_k set before g_k.
    g[k] = 4 * a[k - 1] * a[k] / b[k - 1] / g[k - 1];
  }
  const double r = (n % 2 == 1) ? 1 : CosH(beta / 4) / SinH(beta / 4);
  g[n + 1] = r * r;
}

void Pasivni_R(DesignState& s, bool pi_checked) {
  s.R_Zatez = s.R_Zdroj;
  s.Topologie = pi_checked ? 'P' : 'T';
  const std::int32_t n = s.Stupen;
  // For Butterworth R_Zatez stays equal to R_Zdroj; for Tchebychev the T ladder multiplies R_Zdroj
  // by g(N+1) and the Pi ladder divides by it.
  if (s.Aprox == 'C') {
    const double termination = s.Prototyp[n + 1];
    s.R_Zatez = s.Topologie == 'T' ? s.R_Zdroj * termination : s.R_Zdroj / termination;
  } else if (s.Aprox == 'B') {
    s.Epsilon = std::sqrt(s.Bmax - 1);
    const double scale = Mocnina(s.Epsilon, 1.0 / n);
    for (std::int32_t k = 1; k <= n; ++k) {
      s.Prototyp[k] = scale * s.Prototyp[k];
    }
  }
}

}  // namespace tombax

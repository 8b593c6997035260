#pragma once
// Target denominator of the active design: the poles of the normalised Butterworth or
// Tchebychev low pass of order 2..6 and their product 1 + c1·s + … + cN·s^N.

#include <cstdint>

#include "core/design_state.h"

namespace tombax {

// Poles of order N = Stupen for the approximation Aprox and the pass-band attenuation
// bmax_db (negative dB): one entry per real pole or conjugate pair, real part into
// sigma[1..m], squared magnitude into Modul2[1..m], m into Pocet_Sekci; elements 0..N+1 of
// both vectors are cleared first. Butterworth poles lie on the radius ε^(−1/N) and
// Tchebychev poles on the ellipse of the ripple ε, ε = √(10^(|B max|/10) − 1), so both put
// the attenuation B max at the normalised frequency 1.
void Poly_Akt(DesignState& s, Vektor& sigma, double bmax_db);

// Multiplies out (s − σ1)(s² − 2σ2·s + M2)(s² − 2σ3·s + M3) for odd n, or the three pair
// factors for even n, with M from Modul2, and scales it to the constant term 1: c0..cn into
// Prototyp[0..n], the rest of Prototyp cleared.
void Polynom_Jmen(DesignState& s, Vektor sigma, std::int32_t n);

}  // namespace tombax

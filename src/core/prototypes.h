#pragma once
// Normalised low-pass ladder prototypes (g-values) and their adaptation to the passive ladder.

#include "core/design_state.h"

namespace tombax {

// Butterworth prototype of order N = Stupen: g_k = 2 sin((2k − 1) π / 2N) into Prototyp[1..N].
void Butterworth_g(DesignState& s);

// Equal-ripple prototype of order N = Stupen with the ripple of the power ratio Bmax:
// g_1..g_N into Prototyp[1..N] and the termination g(N+1) into Prototyp[N+1] (1 for odd N,
// coth²(β/4) for even N); the coefficients a_k, b_k into Cheb_a, Cheb_b.
void Cebysev_g(DesignState& s);

// Adapts the prototype just computed to the passive ladder: topology Pi or T, the load
// resistance R_Zatez from R_Zdroj (and g(N+1) for Tchebychev), and for Butterworth the
// rescaling of every g_k by ε^(1/N), ε = √(Bmax − 1), which puts B max at the band edge.
void Pasivni_R(DesignState& s, bool pi_checked);

}  // namespace tombax

#pragma once
// Model of the op-amp cascade: its denominator 1 + P1·s + … + PN·s^N from the normalised
// element values, and the residuals P_k − c_k against the target; the array fill routines.

#include <cstdint>

#include "core/design_state.h"

namespace tombax {

// Sets elements 0..count of v to value; count is at most 14.
void Napln_Vektor(Vektor& v, std::uint8_t count, double value);

// Sets elements 0..count of row 0 to value and copies the whole row 0 into rows 1..count;
// count is at most 14, rows above it are left alone.
void Napln_Matici(Matice& m, std::uint8_t count, double value);

// s¹ coefficient a + b·(2 − A) of a second-order uniform-C stage with amplification A.
double Clen_C(double a, double b, double A);
// s¹ coefficient 2·a + b·(1 − A) of a second-order uniform-R stage.
double Clen_R(double a, double b, double A);
// s² coefficient b·c·(2 − A) + 2·a·c + a·b of a third-order uniform-C stage.
double Clen3_C(double a, double b, double c, double A);

// With the unknowns X_Akt[1..N] (N = Stupen, 2..6), the stage ratios Stejne_Hodnoty[2..3]
// and the amplification A: the cascade coefficients P_k minus the target Prototyp[k] into
// Koef_Kaskady[1..N]. Stages: N = 2 one second-order, 3 one third-order, 4 two second-order,
// 5 second- and third-order, 6 three second-order; stage 2 scaled by r2, stage 3 by r3 (a stage
// with scale r gives 1 + r·p1·s + r²·p2·s² + r³·p3·s³). A high pass uses the polynomials of
// the other uniform element (Stejny_Prvek).
void Spocti_Kaskadu(DesignState& s, double A);

}  // namespace tombax

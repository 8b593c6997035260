#pragma once
// Damped Newton iteration on the cascade residuals: one step with a forward-difference
// Jacobian, Gaussian elimination with partial pivoting, and the loop with its stop tests.

#include <cstdint>

#include "core/design_state.h"

namespace tombax {

// Most Newton steps after which the iteration gives up (it stops once more are done).
constexpr std::int32_t NewtonStepLimit = 100;
// Pivot magnitude at or below which the Newton system counts as singular.
constexpr double SingularPivot = 1e-11;
// Smallest difference step of the Jacobian's quotients.
constexpr double SmallestDifferenceStep = 1e-6;

// One damped Newton step on X_Akt[1..N], N = Stupen, starting from the residuals in
// Koef_Kaskady: Jacobian by forward differences with the step |x|·Krok_Derivace (at least
// 1e-6), solution of the system, Zmena := max |d_r / x_r|, damping so that no unknown moves
// by more than Max_Krok of itself, update, Pocet_Iteraci + 1, new residuals. A zero or
// non-finite unknown or change makes Zmena infinite: such a step does not converge.
void Newton_Krok(DesignState& s, double& Zmena);

// Solves rows 1..n, columns 1..n+1 of Soustava in place (Gaussian elimination with partial
// pivoting; the upper row wins a tie); the solution ends in column n+1. Singularni := 1 and
// return at once when the largest pivot candidate of a column is at most 1e-11.
void Eliminace(DesignState& s, std::int32_t n);

// Stop test after each step, in this order: more than 100 steps, Max_Zmena at most Presnost,
// a singular system; a Max_Zmena that is not finite stops it too.
bool ShouldStopIteration(const DesignState& s);

// Verdict once the iteration stopped: no solution after more than 100 steps, a singular
// system or a change that is not finite.
bool LacksSolution(const DesignState& s);

// Runs Newton steps from the current unknowns and residuals until ShouldStopIteration, then
// sets Bez_Reseni by LacksSolution.
void RunNewtonIteration(DesignState& s);

}  // namespace tombax

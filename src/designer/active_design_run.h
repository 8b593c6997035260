#pragma once
// The active design as START runs it: the window's uniform R/C choice, uniform values and
// amplification handed to the solver, and its verdict shown on the fields.

namespace tombax::designer {

// Designs the active cascade of the order in use into the design state. An amplification
// outside 2..100 is replaced by the nearer limit, its field showing "2" or "100" and marked;
// a uniform value that cannot be used is marked likewise and the design has no solution.
void Vypocet_Akt();

}  // namespace tombax::designer

#pragma once
// Whether checked tolerance values can be designed in finite numbers at every order START may use.

#include "core/design_state.h"

namespace tombax {

// True when every passive ladder of order 2 to Max_Stupen that START may design from the
// tolerance values a clean Check left in `checked` (approximation Aprox, topology Topologie) has
// finite prototype values and a finite positive load resistance; always true for an active
// design (Typ 'A'), whose target stays finite whenever the order can be estimated.
// A B max within a few rounding steps of 0 dB passes the tests of the values yet makes the
// Tchebychev ripple zero, and with it the prototype not a number.
bool DesignIsFinite(const DesignState& checked);

}  // namespace tombax

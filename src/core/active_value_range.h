#pragma once
// Whether the element values of a solved active design, as the list shows them, stay within the
// range of doubles once the solver's unknowns are scaled with the uniform value, its unit and
// the cutoff.

#include <array>

#include "core/design_state.h"

namespace tombax {

// True when scaling has carried a listed value out of the range of doubles: an unknown X_Akt[k]
// that is finite and not zero lists as 0 or infinite, or a uniform element as anything but a
// positive finite value. An unknown that is itself zero or negative is the solver's result and
// is listed as it is. Sets blame[stage - 1] for each stage whose uniform element leaves the
// range, or whose other element does so already before the cutoff enters (the unknown with the
// first uniform value R_Zatez: within a stage, the unknown follows that stage's uniform value);
// leaves the other elements of `blame` alone.
bool ListedValuesOutOfRange(const DesignState& s, std::array<bool, 3>& blame);

}  // namespace tombax

#pragma once
// The tolerance scheme: a fixed diagram of the chosen filter type with the current B max, B min
// and f1..f4 texts as labels and the frequency unit.

namespace tombax::designer {

// Refreshes the option codes, puts the ohm signs on the resistance labels, enables f3 and f4 only
// for a passive band pass or band reject, and draws the scheme of the checked type.
// Leaves the pen red and 1 pixel wide and the brush yellow.
void Tol_Schema();

}  // namespace tombax::designer

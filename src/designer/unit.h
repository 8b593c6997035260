#pragma once
// The form unit's module state and its start-up: the design state every handler shares, the
// registration of the window layout and the initial texts of the tolerance scheme.

#include "core/design_state.h"

namespace tombax::designer {

// All design data of the running program (option codes, tolerance values, synthesis results).
extern DesignState Design;

// Registers the window layout under "TForm1" / "FORMDATA" and sets the initial design state.
void InitializeUnit();

}  // namespace tombax::designer

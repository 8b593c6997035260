#pragma once
// Reading the option buttons into the option codes of the design state.

namespace tombax::designer {

// Kind 'P'/'A', type 'D'/'H'/'P'/'Z' (kept when no type button is checked), approximation
// 'C'/'B', topology 'P'/'T'.
void Cti_Volby();

}  // namespace tombax::designer

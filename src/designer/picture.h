#pragma once
// The picture area: clearing it before a new drawing.

namespace tombax::designer {

// Fills the whole picture white; leaves the brush white and solid and the pen white, with the
// pen width unchanged.
void Smaz_Obr();

}  // namespace tombax::designer

#pragma once
// START's design run: the synthesis of the order in use and the picture of a design without
// a solution.

namespace tombax::designer {

// The prototype values of the approximation for every design, then the active cascade or the
// passive ladder's topology, rescaling and load resistance.
void Vypocet();

// The two lines that replace the schematic when the active design found no solution.
void Nema_Reseni();

}  // namespace tombax::designer

#pragma once
// A design as the program makes it: a clean Check of the tolerances in a frequency unit,
// then START's order, stage count and prototype, ready for the passive scaling or the
// active design with what the window holds.

#include <cstdint>
#include <string>

#include "checked_tolerances.h"
#include "core/active_design.h"
#include "core/design_state.h"
#include "core/minimum_order.h"
#include "core/prototypes.h"

namespace tombax {

// Op-amp stages of an order: 1 for orders 2 and 3, 2 for 4 and 5, 3 for 6.
inline std::int32_t StagesOfOrder(std::int32_t n) { return n <= 3 ? 1 : (n <= 5 ? 2 : 3); }

// The state a clean Check leaves for the kind typ, the approximation and the type, with the
// tolerances entered in `unit` ("Hz", "kHz" or "MHz") and that unit's capacitor unit text;
// Min_Stupen holds the minimum order (0 when there is none).
inline DesignState CheckedDesign(char typ, char aprox, char druh, const std::string& unit,
                                 const Tolerances& tolerances = InitialTolerances) {
  DesignState s = CheckedState(aprox, druh, tolerances);
  s.Typ = typ;
  s.Jednotka_f = unit;
  s.Jednotka_C = unit == "Hz" ? "µF" : "nF";
  s.Min_Stupen = Vypocet_Stupne(s, aprox, druh).value_or(0);
  return s;
}

// START's first steps for the order n: Stupen, Pocet_OZ and the prototype values of Aprox.
inline void StartOrder(DesignState& s, std::int32_t n) {
  s.Stupen = n;
  s.Pocet_OZ = StagesOfOrder(n);
  if (s.Aprox == 'B') {
    Butterworth_g(s);
  } else if (s.Aprox == 'C') {
    Cebysev_g(s);
  }
}

// What the window holds at START of an active design: the uniform element 'C' or 'R', the
// three uniform values and the amplification.
inline ActiveInputs WindowInputs(char element, double hodn1, double hodn2, double hodn3,
                                 double zesil) {
  ActiveInputs inputs;
  inputs.uniform_c_checked = element == 'C';
  inputs.uniform_r_checked = element == 'R';
  inputs.hodn1 = hodn1;
  inputs.hodn2 = hodn2;
  inputs.hodn3 = hodn3;
  inputs.zesil = zesil;
  return inputs;
}

}  // namespace tombax

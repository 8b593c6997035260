#pragma once
// The active design: from the uniform element, the uniform values and the amplification as
// read from the window to the normalised element values of the op-amp cascade.

#include <array>

#include "core/design_state.h"

namespace tombax {

// What the window holds at START, numbers already read from their fields.
struct ActiveInputs {
  bool uniform_c_checked = false;  // RadioButton_C
  bool uniform_r_checked = false;  // RadioButton_R
  double hodn1 = 0;                // uniform value 1 (Edit_Hodn1), in kΩ, MΩ, nF or µF
  double hodn2 = 0;                // uniform value 2 (Edit_Hodn2), same unit
  double hodn3 = 0;                // uniform value 3 (Edit_Hodn3), same unit
  double zesil = 0;                // op-amp amplification (Edit_Zesil)
};

// How the amplification was taken.
enum class AmplificationLimit {
  Within,        // 2..100: used as it is
  RaisedTo2,     // below 2, or no number: 2 is used, the field shows "2" and is marked
  LoweredTo100,  // above 100: 100 is used, the field shows "100" and is marked
};

// What the window shows besides the design state.
struct ActiveResult {
  AmplificationLimit amplification = AmplificationLimit::Within;
  // uniform_refused[i]: uniform value i + 1 is used by this order but is not a positive
  // finite number, or it becomes 0 or infinite once scaled to ohms or farads (value 1) or as
  // the ratio of its stage to value 1 (values 2 and 3), a high pass's inversion included, or
  // it alone carries a listed element value of the solved design out of the range of doubles;
  // the design was refused with Bez_Reseni = 1 and the field is marked.
  std::array<bool, 3> uniform_refused{};
};

// Designs the active filter of order Stupen (2..6) with Pocet_OZ stages for the low or high
// pass Druh: Topologie 'C' or 'R', R_Zdroj := the amplification limited to 2..100, R_Zatez
// := the first uniform value in ohms or farads (inverted for a high pass), Stejne_Hodnoty :=
// the stage ratios, Prototyp := the target of Aprox with Bmax_Zadane, and X_Akt := the
// normalised element values found by the damped Newton iteration from x_k = k − 0.5.
// Bez_Reseni := 1 when a uniform value used is refused (see ActiveResult; then nothing is
// solved), when the iteration did not converge within 101 steps, met a singular system
// or a change that is not finite, or when the element values of the solution, scaled with
// the uniform value, its unit and the cutoff, would list as 0 or infinite where the unknown
// is finite and not zero (or, for a uniform element, as anything but a positive finite
// value); else 0.
ActiveResult Vypocet_Akt(DesignState& s, const ActiveInputs& inputs);

}  // namespace tombax

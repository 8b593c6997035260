#pragma once
// Design states as a clean Check leaves them before the minimum order: frequencies on the
// F scale (times 1000) and attenuations as positive dB.

#include "core/design_state.h"

namespace tombax {

// A tolerance specification as typed: attenuations in negative dB, frequencies in the unit
// chosen.
struct Specification {
  double bmax_db;
  double bmin_db;
  double f1;
  double f2;
  double f3;
  double f4;
};

// The texts the window opens with: B max −1, B min −20, f1..f4 = 1, 2, 3, 4.
constexpr Specification InitialSpecification{-1, -20, 1, 2, 3, 4};

inline DesignState CheckedState(char aprox, char druh,
                                const Specification& spec = InitialSpecification) {
  DesignState s;
  s.Aprox = aprox;
  s.Druh = druh;
  s.Bmax_Zadane = spec.bmax_db;
  s.Bmax = -spec.bmax_db;
  s.Bmin = -spec.bmin_db;
  s.F1 = spec.f1 * 1000;
  s.F2 = spec.f2 * 1000;
  s.F3 = spec.f3 * 1000;
  s.F4 = spec.f4 * 1000;
  return s;
}

}  // namespace tombax

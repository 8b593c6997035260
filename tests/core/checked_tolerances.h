#pragma once
// Design states as a clean Check leaves them before the minimum order: frequencies on the
// F scale (times 1000) and attenuations as positive dB.

#include "core/design_state.h"

namespace tombax {

// Tolerances as typed: attenuations in negative dB, frequencies in the unit chosen.
struct Tolerances {
  double bmax_db;
  double bmin_db;
  double f1;
  double f2;
  double f3;
  double f4;
};

// The texts the window opens with: B max −1, B min −20, f1..f4 = 1, 2, 3, 4.
constexpr Tolerances InitialTolerances{-1, -20, 1, 2, 3, 4};

inline DesignState CheckedState(char aprox, char druh,
                                const Tolerances& tolerances = InitialTolerances) {
  DesignState s;
  s.Aprox = aprox;
  s.Druh = druh;
  s.Bmax_Zadane = tolerances.bmax_db;
  s.Bmax = -tolerances.bmax_db;
  s.Bmin = -tolerances.bmin_db;
  s.F1 = tolerances.f1 * 1000;
  s.F2 = tolerances.f2 * 1000;
  s.F3 = tolerances.f3 * 1000;
  s.F4 = tolerances.f4 * 1000;
  return s;
}

}  // namespace tombax

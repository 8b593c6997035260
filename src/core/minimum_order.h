#pragma once
// The minimum filter order that meets the tolerance scheme.

#include <cstdint>
#include <optional>

#include "core/design_state.h"

namespace tombax {

// The order for the estimate x: Round(x + 0.5) with ties to even, 1 raised to 2. So the
// smallest integer not below x and at least 2, one more for an x that is exactly an odd
// integer, and 0 for an x of practically 0. Empty when x is not a finite number of 0 or more,
// or when the order lies beyond the 32-bit signed range.
std::optional<std::int32_t> OrderFromEstimate(double x);

// Minimum order for the approximation `Aprox` ('B' Butterworth, 'C' Tchebychev) and the
// filter type `Druh` ('D', 'H', 'P', 'Z'). Expects the frequencies on the F scale and Bmax,
// Bmin as positive dB. Makes the edges of a band filter geometrically symmetric (moving f1
// or f4 inwards), sets F_Mezni, F0_Kvadrat, Sirka_Pasma and Omega_S, and replaces Bmax and
// Bmin by their linear power ratios. Empty when the tolerances allow no finite order
// (equal power ratios of B max and 0 dB, a normalised stop-band edge that is not a finite
// number, or for Tchebychev one beyond about 1e154, whose arcosh overflows) or when the
// order is out of the 32-bit range.
std::optional<std::int32_t> Vypocet_Stupne(DesignState& s, char Aprox, char Druh);

}  // namespace tombax

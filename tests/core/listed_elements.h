#pragma once
// Reading an element list back as circuit elements: the value of a named element, the
// number of elements of a kind, and an element's admittance.

#include <complex>
#include <cstdint>

#include "core/element_values.h"

namespace tombax {

// The value of element letter + index (for example 'C', 3) in the list; not a number when
// the list holds no such element, so that a circuit built from it cannot meet any scheme.
double ListedValue(const ElementList& list, char letter, std::int32_t index);

// The highest element index in the list: the order of the filter.
std::int32_t HighestIndex(const ElementList& list);

// 2π × hertz: the angular frequency in rad/s.
double AngularFrequency(double hertz);

// Admittance at the angular frequency omega (rad/s) of a resistor 'R' (ohms), a capacitor
// 'C' (farads) or an inductor 'L' (henries).
std::complex<double> Admittance(char letter, double value, double omega);

}  // namespace tombax

#pragma once
// The active cascade as its schematic connects the listed elements, and its response.

#include <complex>

#include "core/element_values.h"

namespace tombax {

// Output voltage at `hertz` for 1 V at the input of the cascade of type druh ('D' low pass,
// 'H' high pass) with the elements of the list and ideal amplifiers of the gain
// `amplification`. From the input, with e the highest index: for an odd order a first-order
// section (series element e, element e to ground); then per stage a series element e from
// the stage input to node 1, element e from node 1 to the stage output, a series element
// e − 1 from node 1 to node 2, element e − 1 from node 2 to ground and the amplifier from
// node 2 to the stage output; e goes down by 2. The series elements are resistors in a low
// pass and capacitors in a high pass, the others the other kind.
std::complex<double> CascadeResponse(const ElementList& list, char druh, double amplification,
                                     double hertz);

}  // namespace tombax

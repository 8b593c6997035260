#pragma once
// One line of the element-value list: letter, index, "=", the value with three decimals and
// an engineering unit.

#include <cstdint>
#include <string>

namespace tombax {

// "C3= 22.000 nF": the value (farads for 'C', henries for 'L', ohms for 'R') is scaled by
// powers of 1000 into [0.1, 10000), written with three decimals right-aligned in 7
// characters (longer numbers in full), then a blank and the unit of that power. A scale the
// unit table lacks is written as a power of ten before the base unit ("x10^-15 F"). A value
// that is zero, negative or not finite is written unscaled in the base unit: zero and
// negative values in scientific notation ("-2.200e-08 F"), the others as "inf", "-inf",
// "nan".
std::string Format_Hodnoty(char letter, std::int32_t index, double value);

}  // namespace tombax

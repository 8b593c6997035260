#pragma once
// Double to decimal text with "." as the point whatever the C locale, as the value lists and
// the normalised field texts show numbers.

#include <string>

namespace tombax {

// Fixed notation with `decimals` digits after the point, correctly rounded like "%.*f".
// A negative value keeps its minus sign also where it rounds to zero ("-0.00"), the value zero
// never has one (-0 reads "0.00"), and values that are not finite read "inf", "-inf" or "nan"
// on every platform.
std::string FormatFixed(double value, int decimals);

// Scientific notation with `decimals` digits after the point, like "%.*e" ("-2.200e-08"),
// with the same rules for zero and for values that are not finite.
std::string FormatScientific(double value, int decimals);

}  // namespace tombax

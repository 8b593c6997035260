#pragma once
// Reading the number in a value field's text and its normalised two-decimal text.

#include <string>

namespace tombax {

// Reads `text` as a decimal number and replaces it by its normalised text.
// Accepted, after every "," is taken as ".": leading spaces or tabs, an optional sign, digits
// with an optional point (at least one digit in all), an optional exponent (e or E, optional
// sign, digits) and nothing after it, in fewer than 256 characters. A number gives its value
// (not rounded) and the text of it rounded to two decimals ("1.50", "-20.00", and "-0.00" for
// a negative value that rounds to zero; zero, -0 included, gives "0.00"). Anything else, and a
// number too large for a double, gives 0 and the text "???"; a number too small for a double
// reads as 0.
double Cti_Cislo(std::string& text);

}  // namespace tombax

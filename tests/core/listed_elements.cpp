// Element lists read back as circuit elements.

#include "listed_elements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tombax {

// This is a linear search, and the first matching letter and index wins if the list repeats an
// element.
double ListedValue(const ElementList& list, char letter, std::int32_t index) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const ElementValue& e) {
    return e.letter == letter && e.index == index;
  });
  return found == list.end() ? std::numeric_limits<double>::quiet_NaN() : found->value;
}

// An empty list gives 0, so LadderLossDb chains no arm.
std::int32_t HighestIndex(const ElementList& list) {
  std::int32_t highest = 0;
  for (const ElementValue& e : list) {
    highest = std::max(highest, e.index);
  }
  return highest;
}

double AngularFrequency(double hertz) { return 2 * std::acos(-1.0) * hertz; }

// Any letter other than 'C' or 'L' is taken as a resistor, so its value is inverted directly.
std::complex<double> Admittance(char letter, double value, double omega) {
  switch (letter) {
    case 'C':
      return {0, omega * value};
    case 'L':
      return 1.0 / std::complex<double>{0, omega * value};
    default:
      return 1 / value;
  }
}

}  // namespace tombax

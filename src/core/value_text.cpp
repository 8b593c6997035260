// One line of the element-value list with its engineering unit.

#include "core/value_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "core/decimal_text.h"

namespace tombax {
namespace {

// Width of the number field of a value line.
constexpr std::size_t NumberWidth = 7;
constexpr int Decimals = 3;
// The value shown lies in [LowestShown, HighestShown) after scaling by powers of 1000.
constexpr double LowestShown = 0.1;
constexpr double HighestShown = 10000;
constexpr double ScaleStep = 1000;

// Units by exponent step e = −3..4 (value × 1000^e); empty where the table has none.
constexpr std::int32_t LowestStep = -3;
constexpr std::size_t BaseColumn = 3;  // e = 0: farad, henry, ohm
using UnitRow = std::array<const char*, 8>;
constexpr UnitRow CapacitorUnits{"", "", "", "F", "mF", "µF", "nF", "pF"};
constexpr UnitRow InductorUnits{"", "", "kH", "H", "mH", "µH", "nH", ""};
constexpr UnitRow ResistorUnits{"GΩ", "MΩ", "kΩ", "Ω", "mΩ", "", "", ""};

const UnitRow& UnitsOf(char letter) {
  switch (letter) {
    case 'C':
      return CapacitorUnits;
    case 'L':
      return InductorUnits;
    default:
      return ResistorUnits;
  }
}

// The unit of exponent step `step`, or the base unit after the power of ten the step means.
std::string UnitText(char letter, std::int32_t step) {
  const UnitRow& units = UnitsOf(letter);
  const std::int32_t column = step - LowestStep;
  if (column >= 0 && column < static_cast<std::int32_t>(units.size()) &&
      *units[static_cast<std::size_t>(column)] != '\0') {
    return units[static_cast<std::size_t>(column)];
  }
  return "x10^" + std::to_string(-3 * step) + " " + units[BaseColumn];
}

// Letter, index, "=", the number right-aligned in its field, a blank and the unit.
std::string ComposeLine(char letter, std::int32_t index, std::string number,
                        const std::string& unit) {
  if (number.size() < NumberWidth) {
    number.insert(0, NumberWidth - number.size(), ' ');
  }
  return letter + std::to_string(index) + "=" + number + " " + unit;
}

}  // namespace

std::string Format_Hodnoty(char letter, std::int32_t index, double value) {
  const std::string base_unit = UnitsOf(letter)[BaseColumn];
  if (!std::isfinite(value)) {
    return ComposeLine(letter, index, FormatFixed(value, Decimals), base_unit);
  }
  if (!(value > 0)) {
    return ComposeLine(letter, index, FormatScientific(value, Decimals), base_unit);
  }
  std::int32_t step = 0;
  while (value < LowestShown) {
    value = value * ScaleStep;
    step = step + 1;
  }
  while (value >= HighestShown) {
    value = value / ScaleStep;
    step = step - 1;
  }
  return ComposeLine(letter, index, FormatFixed(value, Decimals), UnitText(letter, step));
}

}  // namespace tombax

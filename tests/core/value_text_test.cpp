// Element value lines: scaling into [0.1, 10000), the unit table, the text layout and the
// values outside the routine's domain.

#include "core/value_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "row_name.h"

namespace tombax {
namespace {

struct ValueCase {
  const char* name;
  char letter;
  std::int32_t index;
  double value;
  const char* line;
};

const double Infinity = std::numeric_limits<double>::infinity();

const ValueCase ValueCases[] = {
    {"nanofarads padded by one blank", 'C', 1, 2.2e-8, "C1= 22.000 nF"},
    {"kilohms divided once", 'R', 2, 1.5e4, "R2= 15.000 kΩ"},
    {"lower bound not scaled", 'R', 3, 0.1, "R3=  0.100 Ω"},
    {"upper bound divided once", 'R', 4, 1e4, "R4= 10.000 kΩ"},
    {"lower bound is 0.1 not 1", 'C', 5, 1.5e-7, "C5=  0.150 µF"},
    {"four integer digits keep the unit", 'R', 6, 4.7e3, "R6=4700.000 Ω"},
    {"three decimals rounded after the unit", 'R', 7, 9999.9996, "R7=10000.000 Ω"},
    {"hundreds fill the field", 'R', 8, 330, "R8=330.000 Ω"},
    {"two-digit index", 'L', 12, 4.7e-6, "L12=  4.700 µH"},
    {"picofarads", 'C', 1, 2.2e-12, "C1=  2.200 pF"},
    {"kilohenries", 'L', 1, 2e3, "L1=2000.000 H"},
    {"kilohenries scaled", 'L', 1, 2e4, "L1= 20.000 kH"},
    {"gigaohms", 'R', 1, 3.3e10, "R1= 33.000 GΩ"},
    {"milliohms", 'R', 1, 0.05, "R1= 50.000 mΩ"},
    {"capacitor beyond picofarads", 'C', 1, 4.7e-15, "C1=  4.700 x10^-15 F"},
    {"capacitor of kilofarads", 'C', 1, 2e4, "C1= 20.000 x10^3 F"},
    {"resistor beyond gigaohms", 'R', 1, 5e13, "R1= 50.000 x10^12 Ω"},
    {"resistor below milliohms", 'R', 1, 2e-5, "R1= 20.000 x10^-6 Ω"},
    {"inductor below nanohenries", 'L', 1, 5e-11, "L1= 50.000 x10^-12 H"},
    {"zero", 'C', 1, 0, "C1=0.000e+00 F"},
    {"negative zero", 'C', 1, -0.0, "C1=0.000e+00 F"},
    {"negative", 'C', 2, -2.2e-8, "C2=-2.200e-08 F"},
    {"infinite", 'R', 3, Infinity, "R3=    inf Ω"},
    {"negative infinite", 'L', 4, -Infinity, "L4=   -inf H"},
    {"not a number", 'C', 5, std::numeric_limits<double>::quiet_NaN(), "C5=    nan F"},
};

class FormatHodnotyTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormatHodnotyTable, WritesTheLine) {
  const ValueCase& c = GetParam();
  // The comparison is exact, so blanks, decimals and unit bytes must all match.
  EXPECT_EQ(Format_Hodnoty(c.letter, c.index, c.value), c.line);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatHodnotyTable, ::testing::ValuesIn(ValueCases),
                         RowName());

TEST(FormatHodnoty, UnitsAreUtf8) {
  // The unit symbols are compared byte for byte as UTF-8.
  EXPECT_EQ(Format_Hodnoty('R', 1, 1), "R1=  1.000 \xCE\xA9");
  EXPECT_EQ(Format_Hodnoty('C', 1, 1e-6), "C1=  1.000 \xC2\xB5" "F");
}

// Even the smallest subnormal and the largest double keep the mantissa and power-of-ten form
// rather than falling back to exponent notation.
TEST(FormatHodnoty, ExtremeFiniteValuesEndWithAPowerOfTen) {
  EXPECT_EQ(Format_Hodnoty('C', 1, std::numeric_limits<double>::denorm_min()),
            "C1=  4.941 x10^-324 F");
  EXPECT_EQ(Format_Hodnoty('R', 1, std::numeric_limits<double>::max()),
            "R1=179.769 x10^306 Ω");
}

}  // namespace
}  // namespace tombax

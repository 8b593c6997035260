// The small mathematical routines against the standard library's functions.

#include "core/math_routines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tombax {
namespace {

// Mocnina(0, 0) is expected to be 1, so a zero base with a zero exponent counts as an empty
// product.
TEST(MathRoutines, MocninaIsOneForExponentZeroWhateverTheBase) {
  EXPECT_EQ(Mocnina(0, 0), 1);
  EXPECT_EQ(Mocnina(5, 0), 1);
}

TEST(MathRoutines, AgreeWithTheStandardFunctions) {
  for (double x : {0.01, 0.5, 1.0, 2.5, 7.0}) {
    // The tolerances scale with the expected value, so small and large x are held to the same
    // relative error.
    EXPECT_NEAR(Mocnina(x, 1.0 / 3), std::cbrt(x), 1e-14 * std::cbrt(x)) << x;
    EXPECT_NEAR(SinH(x), std::sinh(x), 1e-13 * std::sinh(x)) << x;
    EXPECT_NEAR(CosH(x), std::cosh(x), 1e-14 * std::cosh(x)) << x;
    EXPECT_NEAR(ArgSinH(x), std::asinh(x), 1e-14 * std::asinh(x)) << x;
  }
  // This checks that the sign is squared away: 9 + 16 = 25.
  EXPECT_EQ(Soucet_Ctvercu(3, -4), 25);
}

}  // namespace
}  // namespace tombax

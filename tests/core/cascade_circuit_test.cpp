// Active cascade circuit: equal-component Sallen-Key stages of low and high pass, and the
// third-order section with its first-order part loaded by the stage behind it.

#include "cascade_circuit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace tombax {
namespace {

using Complex = std::complex<double>;

const double HertzPerRad = 1 / (2 * std::acos(-1.0));

TEST(CascadeCircuit, EqualComponentSallenKeyWithGainTwo) {
  // Unit R and C, K = 2: low pass K / (1 + s + s²), high pass K·s² / (1 + s + s²); at ω = 1
  // that is −2j and 2j, and the low pass has K at DC.
  const ElementList low_pass{{'R', 2, 1}, {'C', 2, 1}, {'R', 1, 1}, {'C', 1, 1}};
  EXPECT_LT(std::abs(CascadeResponse(low_pass, 'D', 2, 0) - Complex{2, 0}), 1e-12);
  EXPECT_LT(std::abs(CascadeResponse(low_pass, 'D', 2, HertzPerRad) - Complex{0, -2}), 1e-12);
  const ElementList high_pass{{'C', 2, 1}, {'R', 2, 1}, {'C', 1, 1}, {'R', 1, 1}};
  EXPECT_LT(std::abs(CascadeResponse(high_pass, 'H', 2, HertzPerRad) - Complex{0, 2}), 1e-12);
}

TEST(CascadeCircuit, ThirdOrderSectionLoadsItsFirstOrderPart) {
  // Unit elements and K = 2; the nodal equations give H(s) = 2 / (1 + 2s + 3s² + s³), so
  // H(j) = 2 / (−2 + j).
  const ElementList list{{'R', 3, 1}, {'C', 3, 1}, {'R', 2, 1},
                         {'C', 2, 1}, {'R', 1, 1}, {'C', 1, 1}};
  EXPECT_LT(std::abs(CascadeResponse(list, 'D', 2, HertzPerRad) - 2.0 / Complex{-2, 1}), 1e-12);
}

TEST(CascadeCircuit, TwoStagesMultiply) {
  // Two equal Sallen-Key stages with K = 2 in a row: (−2j)² = −4 at ω = 1.
  const ElementList list{{'R', 4, 1}, {'C', 4, 1}, {'R', 3, 1}, {'C', 3, 1},
                         {'R', 2, 1}, {'C', 2, 1}, {'R', 1, 1}, {'C', 1, 1}};
  EXPECT_LT(std::abs(CascadeResponse(list, 'D', 2, HertzPerRad) - Complex{-4, 0}), 1e-12);
}

}  // namespace
}  // namespace tombax

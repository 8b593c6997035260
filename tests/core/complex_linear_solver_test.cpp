// Complex linear solver: a system with a known solution and one that needs row exchanges.

#include "complex_linear_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>

namespace tombax {
namespace {

void ExpectSolution(const ComplexVector& x, const ComplexVector& expected) {
  ASSERT_EQ(x.size(), expected.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    EXPECT_LT(std::abs(x[i] - expected[i]), 1e-14) << "unknown " << i;
  }
}

TEST(SolveLinear, SolvesAComplexSystem) {
  // The right side is made from the solution x = 1 + 2i, y = −i.
  const Complex i{0, 1};
  const ComplexVector expected{1.0 + 2.0 * i, -1.0 * i};
  const ComplexMatrix a{{1.0 + i, 2.0}, {-1.0, 2.0 - i}};
  ComplexVector b(2);
  for (std::size_t r = 0; r < 2; ++r) {
    b[r] = a[r][0] * expected[0] + a[r][1] * expected[1];
  }
  ExpectSolution(SolveLinear(a, b), expected);
}

TEST(SolveLinear, ExchangesRowsForAZeroOnTheDiagonal) {
  // y = 2, x + z = 4, x − z = 0: the first column's pivot lies below a zero.
  const ComplexMatrix a{{0, 1, 0}, {1, 0, 1}, {1, 0, -1}};
  ExpectSolution(SolveLinear(a, {2, 4, 0}), {2, 2, 2});
}

TEST(SolveLinear, SingularSystemGivesNoFiniteSolution) {
  const ComplexMatrix a{{1, 2}, {2, 4}};
  const ComplexVector x = SolveLinear(a, {1, 1});
  EXPECT_FALSE(std::isfinite(std::abs(x[0])) && std::isfinite(std::abs(x[1])));
}

}  // namespace
}  // namespace tombax

// Newton solver: elimination with its pivot rules, the stop tests in their order, and steps
// on small cascades with a known solution.

#include "core/newton_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/cascade_model.h"
#include "row_name.h"

namespace tombax {
namespace {

// Soustava rows 1..n from `rows` (each n + 1 values: the Jacobian row and the right side).
DesignState SystemOf(const std::vector<std::vector<double>>& rows) {
  DesignState s;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      s.Soustava[r + 1][c + 1] = rows[r][c];
    }
  }
  return s;
}

TEST(Eliminace, SolvesWithRowExchanges) {
  // x + y + z = 6, 2y + 5z = −4, 2x + 5y − z = 27: x = 5, y = 3, z = −2; column 1 needs the
  // third row as pivot.
  DesignState s = SystemOf({{1, 1, 1, 6}, {0, 2, 5, -4}, {2, 5, -1, 27}});
  Eliminace(s, 3);
  EXPECT_EQ(s.Singularni, 0);
  EXPECT_NEAR(s.Soustava[1][4], 5, 1e-14);
  EXPECT_NEAR(s.Soustava[2][4], 3, 1e-14);
  EXPECT_NEAR(s.Soustava[3][4], -2, 1e-14);
}

TEST(Eliminace, PivotOfExactly1e11IsSingular) {
  DesignState at_limit = SystemOf({{1e-11, 1, 1}, {-1e-11, 2, 1}});
  Eliminace(at_limit, 2);
  EXPECT_EQ(at_limit.Singularni, 1);

  DesignState above = SystemOf({{2e-11, 1, 1}, {-1e-11, 2, 1}});
  Eliminace(above, 2);
  EXPECT_EQ(above.Singularni, 0);

  // The second column becomes singular after the first was eliminated.
  DesignState dependent = SystemOf({{1, 2, 3}, {2, 4, 5}});
  Eliminace(dependent, 2);
  EXPECT_EQ(dependent.Singularni, 1);
}

TEST(Eliminace, UpperRowWinsAPivotTie) {
  // 2x + y = 3 and −2x + y = 1: equal magnitudes in column 1, row 1 stays the pivot row, so
  // it ends divided by 2 (an exchange would leave −0.5 in its second column).
  DesignState s = SystemOf({{2, 1, 3}, {-2, 1, 1}});
  Eliminace(s, 2);
  EXPECT_EQ(s.Soustava[1][2], 0.5);
  EXPECT_EQ(s.Soustava[1][3], 0.5);  // x
  EXPECT_EQ(s.Soustava[2][3], 2);    // y

  // Rows 2 and 3 tie below a smaller row 1: row 2 is taken, so row 1 becomes row 2 / −3.
  DesignState lower = SystemOf({{1, 0, 0, 1}, {-3, 1, 0, 0}, {3, 0, 1, 0}});
  Eliminace(lower, 3);
  EXPECT_EQ(lower.Soustava[1][2], -1.0 / 3);
  EXPECT_EQ(lower.Soustava[1][3], 0);
}

struct StopCase {
  const char* name;
  std::int32_t steps;
  double max_change;
  std::int32_t singular;
  bool stop;
  bool no_solution;
};

const double Infinity = std::numeric_limits<double>::infinity();
const double NotANumber = std::numeric_limits<double>::quiet_NaN();

const StopCase StopCases[] = {
    {"converged", 5, 1e-9, 0, true, false},
    {"change exactly at the limit converged", 5, 1e-8, 0, true, false},
    {"change just above the limit goes on", 5, 1.0000001e-8, 0, false, false},
    {"100 steps go on", 100, 0.1, 0, false, false},
    {"101 steps stop without solution", 101, 0.1, 0, true, true},
    {"converged in step 101 counts as no solution", 101, 1e-9, 0, true, true},
    {"singular system", 3, 0.1, 1, true, true},
    {"singular system with small change", 3, 1e-9, 1, true, true},
    {"infinite change", 3, Infinity, 0, true, true},
    {"change not a number", 3, NotANumber, 0, true, true},
};

class StopTable : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopTable, TestsStepCountFirst) {
  const StopCase& c = GetParam();
  DesignState s;
  s.Presnost = 1e-8;
  s.Pocet_Iteraci = c.steps;
  s.Max_Zmena = c.max_change;
  s.Singularni = c.singular;
  EXPECT_EQ(ShouldStopIteration(s), c.stop);
  if (c.stop) {
    EXPECT_EQ(LacksSolution(s), c.no_solution);
  }
}

INSTANTIATE_TEST_SUITE_P(States, StopTable, ::testing::ValuesIn(StopCases), RowName());

// Order 2, uniform C: P1 = a + (2 − A)·b, P2 = a·b; with A = 2 the solution of P = c is
// a = c1, b = c2 / c1. Residuals at the unknowns x are in place.
DesignState SecondOrderProblem(double A, double c1, double c2, double x1, double x2) {
  DesignState s;
  s.Stupen = 2;
  s.Topologie = 'C';
  s.Druh = 'D';
  s.R_Zdroj = A;
  s.Max_Krok = 0.5;
  s.Presnost = 1e-8;
  s.Krok_Derivace = 0.02;
  s.Prototyp = {1, c1, c2};
  s.X_Akt = {1, x1, x2};
  Spocti_Kaskadu(s, A);
  return s;
}

TEST(NewtonKrok, DampsLargeStepsToHalfOfEachUnknown) {
  DesignState s = SecondOrderProblem(2, 1.5, 3, 0.1, 0.1);
  Newton_Krok(s, s.Max_Zmena);
  EXPECT_GT(s.Max_Zmena, 0.5);
  EXPECT_DOUBLE_EQ(s.Tlumeni, 0.5 / s.Max_Zmena);
  EXPECT_EQ(s.Pocet_Iteraci, 1);
  for (std::size_t k = 1; k <= 2; ++k) {
    EXPECT_LE(std::fabs(s.X_Akt[k] - 0.1), 0.5 * 0.1 + 1e-15) << k;
  }
}

TEST(NewtonKrok, IterationReachesTheSolution) {
  DesignState s = SecondOrderProblem(2, 1.5, 3, 0.5, 1.5);
  RunNewtonIteration(s);
  EXPECT_EQ(s.Bez_Reseni, 0);
  EXPECT_LE(s.Max_Zmena, 1e-8);
  EXPECT_NEAR(s.X_Akt[1], 1.5, 1e-12);
  EXPECT_NEAR(s.X_Akt[2], 2, 1e-12);
}

TEST(NewtonKrok, ZeroUnknownCountsAsNotConverging) {
  // A = 3: P1 = a − b, P2 = a·b, Jacobian regular at (0, 1), so the step is solved and meets
  // the zero unknown in |d1 / x1|.
  DesignState s = SecondOrderProblem(3, 1, 2, 0, 1);
  s.Pocet_Iteraci = 0;
  Newton_Krok(s, s.Max_Zmena);
  EXPECT_EQ(s.Singularni, 0);
  EXPECT_EQ(s.Max_Zmena, Infinity);
  EXPECT_TRUE(ShouldStopIteration(s));
  EXPECT_TRUE(LacksSolution(s));
}

TEST(NewtonKrok, SingularJacobianEndsWithoutSolution) {
  // A = 2 at (0, 0): P1 = a, P2 = a·b has the Jacobian rows (1, 0) and (0, 0).
  DesignState s = SecondOrderProblem(2, 1, 2, 0, 0);
  RunNewtonIteration(s);
  EXPECT_EQ(s.Singularni, 1);
  EXPECT_EQ(s.Pocet_Iteraci, 1);
  EXPECT_EQ(s.Bez_Reseni, 1);
}

}  // namespace
}  // namespace tombax

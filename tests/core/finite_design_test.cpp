// The trial synthesis that keeps START off for tolerance values some order cannot design finitely.

#include "core/finite_design.h"

#include <gtest/gtest.h>

#include "checked_tolerances.h"
#include "core/minimum_order.h"

namespace tombax {
namespace {

struct FiniteCase {
  const char* name;
  char typ;
  char aprox;
  char topologie;
  double bmax_db;
  bool finite;
};

// B max −1e-15 dB passes Check and gives the power ratio 1 + 2^-52: the Tchebychev ripple
// rounds to zero and its prototype to not a number, while Butterworth keeps finite values.
const FiniteCase kCases[] = {
    {"initial Tchebychev Pi", 'P', 'C', 'P', -1, true},
    {"initial Tchebychev T", 'P', 'C', 'T', -1, true},
    {"Butterworth near 0 dB", 'P', 'B', 'P', -1e-15, true},
    {"Tchebychev Pi near 0 dB", 'P', 'C', 'P', -1e-15, false},
    {"Tchebychev T near 0 dB", 'P', 'C', 'T', -1e-15, false},
    {"Tchebychev at the lower end of the range", 'P', 'C', 'P', -4.9e-16, false},
    {"Tchebychev at the upper end of the range", 'P', 'C', 'P', -1.4e-15, false},
    {"active Tchebychev near 0 dB", 'A', 'C', 'C', -1e-15, true},
};

TEST(FiniteDesign, FindsOrdersWhoseValuesAreNotFinite) {
  for (const FiniteCase& c : kCases) {
    DesignState s = CheckedState(c.aprox, 'D', {c.bmax_db, -20, 1, 2, 3, 4});
    ASSERT_TRUE(Vypocet_Stupne(s, c.aprox, 'D').has_value()) << c.name;
    s.Typ = c.typ;
    s.Topologie = c.topologie;
    s.Max_Stupen = c.typ == 'A' ? 6 : 9;
    s.R_Zdroj = 50;
    EXPECT_EQ(DesignIsFinite(s), c.finite) << c.name;
  }
}

}  // namespace
}  // namespace tombax

// Minimum order: the estimate for both approximations, the band-edge symmetrisation, the
// rounding with ties to even and the tolerances that allow no finite order.

#include "core/minimum_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "checked_tolerances.h"
#include "row_name.h"

namespace tombax {
namespace {

struct OrderCase {
  const char* name;
  char aprox;
  char druh;
  Tolerances tolerances;
  std::int32_t order;
  double f1_after;  // F scale
  double f4_after;
  double omega_s;
};

// Initial attenuations (−1, −20 dB): e = 99 / (10^0.1 − 1). Band filters 1, 2, 3, 4: the
// image of f1 about √(f2·f3) is 6 > 4, so f1 rises to 6 / 4 and ωs = (4 − 1.5) / (3 − 2).
const OrderCase OrderCases[] = {
    {"Tchebychev low pass", 'C', 'D', InitialTolerances, 3, 1000, 4000, 2},
    {"Butterworth low pass", 'B', 'D', InitialTolerances, 5, 1000, 4000, 2},
    {"Tchebychev high pass", 'C', 'H', InitialTolerances, 3, 1000, 4000, 2},
    {"Butterworth high pass", 'B', 'H', InitialTolerances, 5, 1000, 4000, 2},
    {"Tchebychev band pass", 'C', 'P', InitialTolerances, 3, 1500, 4000, 2.5},
    {"Butterworth band pass", 'B', 'P', InitialTolerances, 4, 1500, 4000, 2.5},
    {"Tchebychev band reject", 'C', 'Z', InitialTolerances, 3, 1500, 4000, 2.5},
    {"Butterworth band reject", 'B', 'Z', InitialTolerances, 4, 1500, 4000, 2.5},
    // Image of f1 = 6 / 1.8 lies inside f4: f4 is lowered to it, ωs = (10/3 − 1.8) / 1.
    {"f4 lowered to the image of f1", 'B', 'P', {-1, -20, 1.8, 2, 3, 4}, 7, 1800,
     6e6 / 1800, (6e6 / 1800 - 1800) / 1000},
    // Image of f1 equals f4: nothing moves, ωs = (6 − 1) / (3 − 2).
    {"image of f1 equal to f4", 'C', 'Z', {-1, -20, 1, 2, 3, 6}, 2, 1000, 6000, 5},
};

class MinimumOrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(MinimumOrderTable, GivesOrderAndNormalisedEdges) {
  const OrderCase& c = GetParam();
  DesignState s = CheckedState(c.aprox, c.druh, c.tolerances);
  EXPECT_EQ(Vypocet_Stupne(s, c.aprox, c.druh), std::optional<std::int32_t>(c.order));
  EXPECT_DOUBLE_EQ(s.F1, c.f1_after);
  EXPECT_DOUBLE_EQ(s.F4, c.f4_after);
  EXPECT_NEAR(s.Omega_S, c.omega_s, 1e-12 * c.omega_s);
  // Linear power ratios 10^(A/10) for the prototypes (the ten-digit constant is within 1e-10).
  EXPECT_NEAR(s.Bmax, std::pow(10.0, -c.tolerances.bmax_db / 10), 1e-9);
  EXPECT_NEAR(s.Bmin, std::pow(10.0, -c.tolerances.bmin_db / 10), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Schemes, MinimumOrderTable, ::testing::ValuesIn(OrderCases),
                         RowName());

TEST(MinimumOrder, SetsTheScaleOfEachFilterType) {
  DesignState low = CheckedState('C', 'D');
  Vypocet_Stupne(low, 'C', 'D');
  EXPECT_EQ(low.F_Mezni, 1000);

  DesignState high = CheckedState('C', 'H');
  Vypocet_Stupne(high, 'C', 'H');
  EXPECT_EQ(high.F_Mezni, 2000);

  DesignState pass = CheckedState('C', 'P');
  Vypocet_Stupne(pass, 'C', 'P');
  EXPECT_EQ(pass.F0_Kvadrat, 2000.0 * 3000);
  EXPECT_EQ(pass.Sirka_Pasma, 1000);

  // The band reject is built on the moved edges 1.5 to 4.
  DesignState reject = CheckedState('C', 'Z');
  Vypocet_Stupne(reject, 'C', 'Z');
  EXPECT_EQ(reject.F0_Kvadrat, 1500.0 * 4000);
  EXPECT_EQ(reject.Sirka_Pasma, 2500);
}

struct RoundingCase {
  const char* name;
  double estimate;
  std::optional<std::int32_t> order;
};

const RoundingCase RoundingCases[] = {
    {"zero stays zero", 0, 0},
    {"tie at one half goes to zero", std::ldexp(1.0, -54), 0},
    {"tiny estimate gives two", 1e-16, 2},
    {"one is raised to two", 1, 2},
    {"two stays two", 2, 2},
    {"just above two gives three", 2.000001, 3},
    {"exact odd integer gives one more", 3, 4},
    {"exact even integer stays", 4, 4},
    {"between integers rounds up", 4.2, 5},
    {"exact five gives six", 5, 6},
    {"largest even in range", 2147483646, 2147483646},
    {"odd estimate beyond the range", 2147483647, std::nullopt},
    {"far beyond the range", 1e12, std::nullopt},
    {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    {"negative", -1, std::nullopt},
};

class OrderRoundingTable : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(OrderRoundingTable, RoundsTiesToEven) {
  EXPECT_EQ(OrderFromEstimate(GetParam().estimate), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Estimates, OrderRoundingTable, ::testing::ValuesIn(RoundingCases),
                         RowName());

TEST(MinimumOrder, EqualPowerRatiosGiveOrderZero) {
  // B min the next double below B max: both power ratios come out equal, so e = 1 and x = 0.
  const Tolerances tolerances{-1, std::nextafter(-1.0, -2.0), 1, 2, 3, 4};
  for (char aprox : {'B', 'C'}) {
    DesignState s = CheckedState(aprox, 'D', tolerances);
    EXPECT_EQ(Vypocet_Stupne(s, aprox, 'D'), std::optional<std::int32_t>(0)) << aprox;
  }
}

TEST(MinimumOrder, ButterworthCountsAHugeStopBandRatio) {
  DesignState s = CheckedState('B', 'D', {-1, -20, 1, 2e154, 3, 4});
  EXPECT_EQ(Vypocet_Stupne(s, 'B', 'D'), std::optional<std::int32_t>(2));
}

TEST(MinimumOrder, RefusesTolerancesWithoutFiniteOrder) {
  struct Degenerate {
    const char* name;
    char aprox;
    Tolerances tolerances;
  };
  const Degenerate cases[] = {
      {"B max so near 0 dB that its power ratio is 1", 'B', {-1e-17, -20, 1, 2, 3, 4}},
      {"the same with Tchebychev", 'C', {-1e-17, -20, 1, 2, 3, 4}},
      {"f2 equal to f1", 'B', {-1, -20, 1, 1, 3, 4}},
      {"f2 equal to f1 with Tchebychev", 'C', {-1, -20, 1, 1, 3, 4}},
      {"f1 zero", 'B', {-1, -20, 0, 2, 3, 4}},
      {"f1 zero with Tchebychev", 'C', {-1, -20, 0, 2, 3, 4}},
      // ln(ωs) of about 1e-15 puts the Butterworth estimate near 3e15.
      {"order beyond the 32-bit range", 'B', {-1, -20, 1, 1 + 4e-15, 3, 4}},
      // ωs² overflows, and arcosh(ωs) with it.
      {"Tchebychev stop-band ratio beyond 1e154", 'C', {-1, -20, 1, 2e154, 3, 4}},
  };
  for (const Degenerate& c : cases) {
    DesignState s = CheckedState(c.aprox, 'D', c.tolerances);
    EXPECT_EQ(Vypocet_Stupne(s, c.aprox, 'D'), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace tombax

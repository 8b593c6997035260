// Ladder prototypes against closed forms and published tables, and the passive adaptation.

#include "core/prototypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/math_routines.h"
#include "row_name.h"

namespace tombax {
namespace {

// Power ratio of an attenuation in positive dB, as the minimum order leaves Bmax.
double RatioOfDb(double db) { return std::exp(db * PowerRatioPerDb); }

// Only order, approximation letter and Bmax are set; Bmax holds the ripple as a power ratio
// converted from dB by RatioOfDb.
DesignState StateOfOrder(std::int32_t n, char aprox, double bmax_db) {
  DesignState s;
  s.Stupen = n;
  s.Aprox = aprox;
  s.Bmax = RatioOfDb(bmax_db);
  return s;
}

struct PrototypeCase {
  const char* name;
  char aprox;
  double bmax_db;
  // The Tchebychev rows carry one extra value, the termination g(N+1), so their order is the count
  // minus one.
  std::vector<double> g;  // g1..gN, and g(N+1) for Tchebychev
  double tolerance;
};

// These are sin 18° and sin 54°, giving the Butterworth N5 values 2·sin((2k−1)·90°/5) in closed
// form.
const double Sin18 = (std::sqrt(5.0) - 1) / 4;
const double Sin54 = (std::sqrt(5.0) + 1) / 4;

// Butterworth values do not depend on the ripple given. The 6e-5 tolerance covers half a unit in
// the fourth decimal of the tables.
const PrototypeCase PrototypeCases[] = {
    {"Butterworth N2", 'B', 1, {std::sqrt(2.0), std::sqrt(2.0)}, 1e-15},
    {"Butterworth N3", 'B', 1, {1, 2, 1}, 1e-15},
    {"Butterworth N5", 'B', 1, {2 * Sin18, 2 * Sin54, 2, 2 * Sin54, 2 * Sin18}, 1e-15},
    // Equal-ripple low-pass prototypes with 0.5 dB ripple, four-decimal published tables.
    {"Tchebychev 0.5 dB N2", 'C', 0.5, {1.4029, 0.7071, 1.9841}, 6e-5},
    {"Tchebychev 0.5 dB N3", 'C', 0.5, {1.5963, 1.0967, 1.5963, 1.0}, 6e-5},
    {"Tchebychev 0.5 dB N4", 'C', 0.5, {1.6703, 1.1926, 2.3661, 0.8419, 1.9841}, 6e-5},
    {"Tchebychev 0.5 dB N5", 'C', 0.5, {1.7058, 1.2296, 2.5408, 1.2296, 1.7058, 1.0}, 6e-5},
};

class PrototypeTable : public ::testing::TestWithParam<PrototypeCase> {};

TEST_P(PrototypeTable, MatchesReferenceValues) {
  const PrototypeCase& c = GetParam();
  // For example, the Tchebychev N3 row has four values, so n = 3, and the Butterworth N3 row has
  // three, so n = 3.
  const auto n = static_cast<std::int32_t>(c.aprox == 'C' ? c.g.size() - 1 : c.g.size());
  DesignState s = StateOfOrder(n, c.aprox, c.bmax_db);
  // The -7 sentinel shows writes outside the expected range: element 0 and the element just after
  // the last expected value must keep it.
  s.Prototyp.fill(-7);
  if (c.aprox == 'B') {
    Butterworth_g(s);
  } else {
    Cebysev_g(s);
  }
  for (std::size_t k = 1; k <= c.g.size(); ++k) {
    EXPECT_NEAR(s.Prototyp[k], c.g[k - 1], c.tolerance) << "g" << k;
  }
  EXPECT_EQ(s.Prototyp[0], -7) << "element 0 is not written";
  EXPECT_EQ(s.Prototyp[c.g.size() + 1], -7);
}

INSTANTIATE_TEST_SUITE_P(Orders, PrototypeTable, ::testing::ValuesIn(PrototypeCases),
                         RowName());

// Odd orders must mirror around the middle element within a relative 1e-12 and end with a
// termination of exactly 1.
TEST(Cebysev, OddOrdersAreSymmetricAndTerminatedByOne) {
  for (std::int32_t n : {3, 5, 7, 9}) {
    DesignState s = StateOfOrder(n, 'C', 1);
    Cebysev_g(s);
    for (std::int32_t k = 1; k <= n; ++k) {
      EXPECT_NEAR(s.Prototyp[k], s.Prototyp[n + 1 - k], 1e-12 * s.Prototyp[k]) << n << " " << k;
    }
    EXPECT_EQ(s.Prototyp[n + 1], 1) << n;
  }
}

// For even orders the termination is coth²(β/4), computed as 1 / tanh². Orders 2 and 4 must also
// give bit-identical values, so it depends on the ripple alone.
TEST(Cebysev, EvenTerminationIsCothSquaredOfQuarterBeta) {
  for (double bmax_db : {0.1, 1.0, 3.0}) {
    // β = ln coth(Amax / 17.37), with 17.37 = 40 / ln 10.
    const double beta = -std::log(std::tanh(bmax_db * PowerRatioPerDb / 4));
    const double expected = 1 / std::pow(std::tanh(beta / 4), 2);
    DesignState order2 = StateOfOrder(2, 'C', bmax_db);
    DesignState order4 = StateOfOrder(4, 'C', bmax_db);
    Cebysev_g(order2);
    Cebysev_g(order4);
    EXPECT_NEAR(order2.Prototyp[3], expected, 1e-12 * expected) << bmax_db;
    EXPECT_EQ(order2.Prototyp[3], order4.Prototyp[5]) << bmax_db;
  }
}

TEST(PasivniR, ButterworthIsRescaledToPutBmaxAtTheEdge) {
  struct Rescaling {
    double bmax_ratio;
    double scale;  // ε^(1/3)
  };
  const double epsilon = std::sqrt(std::pow(10.0, 0.1) - 1);
  const Rescaling cases[] = {{RatioOfDb(1), std::cbrt(epsilon)}, {2, 1}};
  for (const Rescaling& c : cases) {
    // The 0 dB passed here is overwritten on the next line by the ratio of each case.
    DesignState s = StateOfOrder(3, 'B', 0);
    s.Bmax = c.bmax_ratio;
    s.R_Zdroj = 50;
    Butterworth_g(s);
    // A ratio of 2 expects a scale of 1, leaving g as 1, 2, 1. For both cases this odd order keeps
    // the load equal to the 50 Ω source.
    Pasivni_R(s, true);
    EXPECT_NEAR(s.Prototyp[1], c.scale, 1e-9);
    EXPECT_NEAR(s.Prototyp[2], 2 * c.scale, 2e-9);
    EXPECT_NEAR(s.Prototyp[3], c.scale, 1e-9);
    EXPECT_EQ(s.R_Zatez, 50);
  }
}

struct LoadCase {
  const char* name;
  char aprox;
  std::int32_t n;
  bool pi;
  char topology;
  double load;
};

// Source 50 Ω, ripple 0.5 dB: g(N+1) = 1.9841 for even N (published table).
const LoadCase LoadCases[] = {
    {"Tchebychev even Pi", 'C', 2, true, 'P', 50 / 1.9841},
    {"Tchebychev even T", 'C', 4, false, 'T', 50 * 1.9841},
    {"Tchebychev odd Pi", 'C', 3, true, 'P', 50},
    {"Tchebychev odd T", 'C', 5, false, 'T', 50},
    {"Butterworth Pi", 'B', 4, true, 'P', 50},
    {"Butterworth T", 'B', 9, false, 'T', 50},
};

class LoadResistanceTable : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadResistanceTable, FollowsTopologyAndTermination) {
  const LoadCase& c = GetParam();
  // Even Tchebychev orders give a load of 50 / 1.9841 ≈ 25.2 Ω in the Pi form and 50·1.9841 ≈ 99.2
  // Ω in the T form, while odd orders and Butterworth keep 50 Ω. The tolerance 50·6e-5 = 3 mΩ
  // matches the table's four decimals.
  DesignState s = StateOfOrder(c.n, c.aprox, 0.5);
  s.R_Zdroj = 50;
  if (c.aprox == 'B') {
    Butterworth_g(s);
  } else {
    Cebysev_g(s);
  }
  Pasivni_R(s, c.pi);
  EXPECT_EQ(s.Topologie, c.topology);
  EXPECT_NEAR(s.R_Zatez, c.load, 50 * 6e-5);
}

INSTANTIATE_TEST_SUITE_P(Ladders, LoadResistanceTable, ::testing::ValuesIn(LoadCases),
                         RowName());

}  // namespace
}  // namespace tombax

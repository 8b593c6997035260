// Active design: amplification limits, uniform values and their units, refused values, and
// the solved cascade against its target for every order, element, type and approximation.

#include "core/active_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "design_run.h"
#include "polynomial_response.h"
#include "row_name.h"

namespace tombax {
namespace {

// The state START hands to the active design after a clean Check of the initial texts.
DesignState StartState(char aprox, char druh, std::int32_t n, const char* unit) {
  DesignState s = CheckedDesign('A', aprox, druh, unit);
  StartOrder(s, n);
  return s;
}

ActiveInputs UniformInputs(char element, double value, double amplification) {
  return WindowInputs(element, value, value, value, amplification);
}

struct AmplificationCase {
  const char* name;
  double typed;
  double used;
  AmplificationLimit limit;
};

const AmplificationCase AmplificationCases[] = {
    {"below two", 1.5, 2, AmplificationLimit::RaisedTo2},
    {"no number reads as zero", 0, 2, AmplificationLimit::RaisedTo2},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), 2, AmplificationLimit::RaisedTo2},
    {"exactly two", 2, 2, AmplificationLimit::Within},
    {"within", 37.5, 37.5, AmplificationLimit::Within},
    {"exactly one hundred", 100, 100, AmplificationLimit::Within},
    {"above one hundred", 150, 100, AmplificationLimit::LoweredTo100},
};

class AmplificationTable : public ::testing::TestWithParam<AmplificationCase> {};

TEST_P(AmplificationTable, IsLimitedToTwoToHundred) {
  const AmplificationCase& c = GetParam();
  DesignState s = StartState('C', 'D', 2, "kHz");
  const ActiveResult result = Vypocet_Akt(s, UniformInputs('C', 10, c.typed));
  EXPECT_EQ(result.amplification, c.limit);
  EXPECT_EQ(s.R_Zdroj, c.used);
}

INSTANTIATE_TEST_SUITE_P(Amplifications, AmplificationTable,
                         ::testing::ValuesIn(AmplificationCases), RowName());

struct UniformCase {
  const char* name;
  char element;
  char druh;
  const char* unit;
  double value1;
  double value2;
  double uniform;  // R_Zatez
  double ratio2;   // Stejne_Hodnoty[2]
};

const UniformCase UniformCases[] = {
    {"R in kHz mode is kilohms", 'R', 'D', "kHz", 10, 20, 1e4, 2},
    {"R in Hz mode is megohms", 'R', 'D', "Hz", 10, 20, 1e7, 2},
    {"C in kHz mode is nanofarads", 'C', 'D', "kHz", 10, 20, 1e-8, 2},
    {"C in Hz mode is microfarads", 'C', 'D', "Hz", 10, 20, 1e-5, 2},
    {"high pass inverts value and ratio", 'C', 'H', "kHz", 10, 20, 1e8, 0.5},
};

class UniformValueTable : public ::testing::TestWithParam<UniformCase> {};

TEST_P(UniformValueTable, ScalesToOhmsOrFarads) {
  const UniformCase& c = GetParam();
  DesignState s = StartState('B', c.druh, 4, c.unit);
  ActiveInputs inputs = UniformInputs(c.element, c.value1, 2);
  inputs.hodn2 = c.value2;
  Vypocet_Akt(s, inputs);
  EXPECT_EQ(s.Topologie, c.element);
  EXPECT_NEAR(s.R_Zatez, c.uniform, 1e-12 * c.uniform);
  EXPECT_EQ(s.Stejne_Hodnoty[1], 1);
  EXPECT_DOUBLE_EQ(s.Stejne_Hodnoty[2], c.ratio2);
}

INSTANTIATE_TEST_SUITE_P(Units, UniformValueTable, ::testing::ValuesIn(UniformCases),
                         RowName());

struct RefusalCase {
  const char* name;
  char druh;
  char element;
  std::int32_t order;
  double value1;
  double value2;
  double value3;
  std::array<bool, 3> refused;
};

const double Infinity = std::numeric_limits<double>::infinity();

// In kHz mode a uniform C is scaled by 1e-9 and a uniform R by 1e3; a high pass inverts both
// the first value and the ratios.
const RefusalCase RefusalCases[] = {
    {"value 1 zero", 'H', 'R', 2, 0, 10, 10, {true, false, false}},
    {"value 1 negative", 'H', 'R', 3, -10, 10, 10, {true, false, false}},
    {"value 1 infinite", 'H', 'R', 6, Infinity, 10, 10, {true, false, false}},
    {"value 2 zero with two stages", 'H', 'R', 4, 10, 0, 10, {false, true, false}},
    {"value 3 not a number with three stages", 'H', 'R', 6, 10, 10,
     std::numeric_limits<double>::quiet_NaN(), {false, false, true}},
    {"all three refused", 'H', 'R', 6, 0, -1, 0, {true, true, true}},
    {"value 1 scaled to zero farads", 'D', 'C', 2, 1e-320, 10, 10, {true, false, false}},
    {"value 1 inverted to infinity", 'H', 'R', 3, 1.33e-322, 10, 10, {true, false, false}},
    {"ratio 2 infinite", 'D', 'C', 4, 1e-300, 1e300, 10, {false, true, false}},
    {"ratio 3 zero", 'D', 'R', 6, 1e300, 10, 1e-300, {false, false, true}},
    {"ratio 2 inverted to infinity", 'H', 'C', 5, 1, 1e-320, 10, {false, true, false}},
};

class RefusalTable : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTable, RefusesBeforeTheIteration) {
  const RefusalCase& c = GetParam();
  DesignState s = StartState('C', c.druh, c.order, "kHz");
  ActiveInputs inputs = UniformInputs(c.element, c.value1, 150);
  inputs.hodn2 = c.value2;
  inputs.hodn3 = c.value3;
  const ActiveResult result = Vypocet_Akt(s, inputs);
  EXPECT_EQ(result.uniform_refused, c.refused);
  EXPECT_EQ(s.Bez_Reseni, 1);
  EXPECT_EQ(s.Pocet_Iteraci, 0);
  EXPECT_EQ(result.amplification, AmplificationLimit::LoweredTo100);
}

INSTANTIATE_TEST_SUITE_P(Values, RefusalTable, ::testing::ValuesIn(RefusalCases), RowName());

struct OutOfRangeCase {
  const char* name;
  char aprox;
  char druh;
  char element;
  const char* unit;
  std::int32_t order;
  double f_mezni;  // the cutoff as a clean Check stores it; 0: that of the initial tolerances
  double value1;
  double value2;
  std::array<bool, 3> refused;
};

// Designs that converge, but whose element values the scaling with the uniform value, its unit
// and the cutoff carries to 0 or infinity.
const OutOfRangeCase OutOfRangeCases[] = {
    // 1e-106 ohm⁻¹ over a cutoff of 1e253 (2π·1e250 rad/s): capacitors below the smallest double.
    {"values underflow with the cutoff", 'B', 'H', 'R', "Hz", 2, 1e253, 1e100, 1e100,
     {false, false, false}},
    // 1e-309 farad: its reciprocal alone is beyond the largest double.
    {"value 1 alone overflows the resistors", 'C', 'D', 'C', "kHz", 3, 0, 1e-300, 1e-300,
     {true, false, false}},
    // 1e-290 and 1e-305 nF for a high pass: U = 1e299 and ratio 1e15 multiply to infinity,
    // so stage 2 would list 0 F.
    {"uniform value of stage 2 underflows", 'B', 'H', 'C', "kHz", 4, 0, 1e-290, 1e-305,
     {false, true, false}},
};

class OutOfRangeTable : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(OutOfRangeTable, ConvergedDesignIsRefused) {
  const OutOfRangeCase& c = GetParam();
  DesignState s = StartState(c.aprox, c.druh, c.order, c.unit);
  if (c.f_mezni != 0) s.F_Mezni = c.f_mezni;
  ActiveInputs inputs = UniformInputs(c.element, c.value1, 2);
  inputs.hodn2 = c.value2;
  const ActiveResult result = Vypocet_Akt(s, inputs);
  EXPECT_GT(s.Pocet_Iteraci, 0);
  EXPECT_LE(s.Max_Zmena, s.Presnost);  // the iteration itself converged
  EXPECT_EQ(s.Bez_Reseni, 1);
  EXPECT_EQ(result.uniform_refused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(Values, OutOfRangeTable, ::testing::ValuesIn(OutOfRangeCases), RowName());

TEST(VypocetAkt, ValuesTheOrderDoesNotUseAreNotJudged) {
  // Order 2 uses value 1 only, orders 4 and 5 values 1 and 2.
  const struct {
    std::int32_t order;
    double value2;
    double value3;
  } cases[] = {{2, 0, 0}, {5, 10, 0}};
  for (const auto& c : cases) {
    DesignState s = StartState('B', 'D', c.order, "kHz");
    ActiveInputs inputs = UniformInputs('C', 10, 2);
    inputs.hodn2 = c.value2;
    inputs.hodn3 = c.value3;
    const ActiveResult result = Vypocet_Akt(s, inputs);
    EXPECT_EQ(result.uniform_refused, (std::array<bool, 3>{false, false, false})) << c.order;
    EXPECT_EQ(s.Bez_Reseni, 0) << c.order;
  }
}

TEST(VypocetAkt, SecondRunGivesTheSameDesign) {
  DesignState s = StartState('C', 'D', 6, "kHz");
  const ActiveInputs inputs = UniformInputs('C', 10, 2);
  Vypocet_Akt(s, inputs);
  const Vektor first = s.X_Akt;
  const std::int32_t first_steps = s.Pocet_Iteraci;
  Vypocet_Akt(s, inputs);
  EXPECT_EQ(s.X_Akt, first);
  EXPECT_EQ(s.Pocet_Iteraci, first_steps);
}

// With the initial tolerances (B max −1, B min −20, 1 and 2 kHz), uniform values 10 and
// amplification 2, every design that reports a solution has the target polynomial, and its
// attenuation at the band edge ω = 1 is |B max| wherever the approximation puts it there
// (Butterworth, and Tchebychev of odd order; even Tchebychev orders have 0 dB there).
TEST(VypocetAkt, SolvedCascadeHasTheTargetPolynomial) {
  std::int32_t solved = 0;
  std::string unsolved;
  for (char aprox : {'B', 'C'}) {
    for (char druh : {'D', 'H'}) {
      for (char element : {'C', 'R'}) {
        for (std::int32_t n = 2; n <= 6; ++n) {
          DesignState s = StartState(aprox, druh, n, "kHz");
          Vypocet_Akt(s, UniformInputs(element, 10, 2));
          const std::string design = std::string{aprox, druh, element} + std::to_string(n);
          if (s.Bez_Reseni != 0) {
            unsolved += design + " ";
            continue;
          }
          ++solved;
          Vektor cascade = s.Prototyp;
          for (std::int32_t k = 1; k <= n; ++k) {
            EXPECT_LE(std::fabs(s.Koef_Kaskady[k]), 1e-6 * std::fabs(s.Prototyp[k]))
                << design << " c" << k;
            cascade[k] += s.Koef_Kaskady[k];
          }
          const double edge_db = (aprox == 'C' && n % 2 == 0) ? 0 : 1;
          EXPECT_NEAR(AttenuationDb(cascade, n, 1), edge_db, 1e-5) << design;
        }
      }
    }
  }
  // All 40 designs of the initial tolerances converge.
  EXPECT_EQ(solved, 40) << "no solution: " << unsolved;
}

}  // namespace
}  // namespace tombax

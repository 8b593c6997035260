// Element values of the lists: the order and letters of every type and topology, the band
// arms, the frequency unit, the first element of a 50 Ω ladder at 1 kHz, the uniform values
// of the active stages and the values outside the formatter's domain.

#include "core/element_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "core/active_design.h"
#include "core/prototypes.h"
#include "core/value_text.h"
#include "design_run.h"
#include "row_name.h"

namespace tombax {
namespace {

const double TwoPi = 2 * std::acos(-1.0);

// "C1 L2 C3": the letters and indices of the list in list order.
std::string Names(const ElementList& list) {
  std::string names;
  for (const ElementValue& e : list) {
    names += (names.empty() ? "" : " ") + std::string(1, e.letter) + std::to_string(e.index);
  }
  return names;
}

// A passive state with the prototype values g_k = 1.1·k, 50 Ω, kHz, a cutoff of 1 kHz
// and a band of 1 kHz around √6 kHz.
DesignState PassiveListState(char druh, char topologie, std::int32_t n) {
  DesignState s;
  s.Typ = 'P';
  s.Druh = druh;
  s.Topologie = topologie;
  s.Stupen = n;
  s.R_Zdroj = 50;
  s.Jednotka_f = "kHz";
  s.F_Mezni = 1000;
  s.F0_Kvadrat = 6e6;
  s.Sirka_Pasma = 1000;
  for (std::int32_t k = 1; k <= n; ++k) {
    s.Prototyp[k] = 1.1 * k;
  }
  return s;
}

struct OrderCase {
  const char* name;
  char druh;
  char topologie;
  std::int32_t n;
  const char* names;
};

const OrderCase OrderCases[] = {
    {"low pass Pi", 'D', 'P', 4, "C1 L2 C3 L4"},
    {"low pass T", 'D', 'T', 3, "L1 C2 L3"},
    {"high pass Pi", 'H', 'P', 3, "L1 C2 L3"},
    {"high pass T", 'H', 'T', 4, "C1 L2 C3 L4"},
    {"band pass T", 'P', 'T', 2, "L1 C1 L2 C2"},
    {"band reject Pi", 'Z', 'P', 3, "L1 C1 L2 C2 L3 C3"},
    {"no type", 0, 'P', 3, ""},
};

class ListOrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ListOrderTable, NamesTheElementsInListOrder) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(Names(PassiveElementValues(PassiveListState(c.druh, c.topologie, c.n))), c.names);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListOrderTable, ::testing::ValuesIn(OrderCases), RowName());

struct ArmCase {
  const char* name;
  char druh;
  char topologie;
  const char* series_arms;  // "S" series, "P" shunt, for arms 1..4
};

const ArmCase ArmCases[] = {
    {"band pass T", 'P', 'T', "SPSP"},
    {"band pass Pi", 'P', 'P', "PSPS"},
    {"band reject T", 'Z', 'T', "SPSP"},
    {"band reject Pi", 'Z', 'P', "PSPS"},
};

class BandArmTable : public ::testing::TestWithParam<ArmCase> {};

// The prototype's series element g has the impedance R·g·p, its shunt element the admittance
// g·p / R, with p the band transform of s = jω: (s² + ω0²) / (s·D) for a band pass and
// s·D / (s² + ω0²) for a band reject. Each arm's L and C, connected as its kind says, must
// give that at any frequency.
TEST_P(BandArmTable, ArmIsTheBandTransformOfItsPrototypeElement) {
  const ArmCase& c = GetParam();
  const DesignState s = PassiveListState(c.druh, c.topologie, 4);
  const ElementList list = PassiveElementValues(s);
  ASSERT_EQ(list.size(), 8u);
  const double w02 = s.F0_Kvadrat * TwoPi * TwoPi;
  const double d = TwoPi * s.Sirka_Pasma;
  const std::complex<double> jw{0, 1.3 * std::sqrt(w02)};
  const std::complex<double> p =
      c.druh == 'P' ? (jw * jw + w02) / (jw * d) : jw * d / (jw * jw + w02);
  for (std::int32_t k = 1; k <= 4; ++k) {
    const std::size_t i = static_cast<std::size_t>(2 * (k - 1));
    const std::complex<double> zl = jw * list[i].value;
    const std::complex<double> zc = 1.0 / (jw * list[i + 1].value);
    const bool series = c.series_arms[k - 1] == 'S';
    const bool in_series = (c.druh == 'P') == series;  // L and C in series, else in parallel
    const std::complex<double> z = in_series ? zl + zc : 1.0 / (1.0 / zl + 1.0 / zc);
    const double g = s.Prototyp[k];
    const std::complex<double> expected = series ? s.R_Zdroj * g * p : s.R_Zdroj / (g * p);
    EXPECT_LT(std::abs(z - expected), 1e-12 * std::abs(expected)) << "arm " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Arms, BandArmTable, ::testing::ValuesIn(ArmCases), RowName());

TEST(PassiveElementValues, FirstElementOfFiftyOhmsAtOneKilohertz) {
  DesignState s = PassiveListState('D', 'T', 3);
  s.Prototyp[1] = 1;
  ElementValue first = PassiveElementValues(s).front();
  EXPECT_DOUBLE_EQ(first.value, 50 / (TwoPi * 1000));
  EXPECT_EQ(Format_Hodnoty(first.letter, first.index, first.value), "L1=  7.958 mH");
  s.Topologie = 'P';
  first = PassiveElementValues(s).front();
  EXPECT_DOUBLE_EQ(first.value, 1 / (50 * TwoPi * 1000));
  EXPECT_EQ(Format_Hodnoty(first.letter, first.index, first.value), "C1=  3.183 µF");
}

// The passive design of the initial tolerances, order 4, in the unit given.
ElementList PassiveDesignValues(char druh, const std::string& unit) {
  DesignState s = CheckedDesign('P', 'C', druh, unit);
  s.R_Zdroj = 50;
  StartOrder(s, 4);
  Pasivni_R(s, true);
  return PassiveElementValues(s);
}

TEST(PassiveElementValues, MegahertzDividesAndHertzMultipliesByAThousand) {
  for (const char druh : {'D', 'H', 'P', 'Z'}) {
    const ElementList khz = PassiveDesignValues(druh, "kHz");
    const ElementList mhz = PassiveDesignValues(druh, "MHz");
    const ElementList hz = PassiveDesignValues(druh, "Hz");
    ASSERT_EQ(mhz.size(), khz.size());
    ASSERT_EQ(hz.size(), khz.size());
    for (std::size_t i = 0; i < khz.size(); ++i) {
      EXPECT_NEAR(mhz[i].value, khz[i].value / 1000, 1e-12 * mhz[i].value) << druh << i;
      EXPECT_NEAR(hz[i].value, khz[i].value * 1000, 1e-12 * hz[i].value) << druh << i;
    }
  }
}

// The active design of the initial tolerances, Butterworth, with the uniform values 10, 22
// and 47 and the amplification 2.
ElementList ActiveDesignValues(char druh, char element, std::int32_t n, const std::string& unit) {
  DesignState s = CheckedDesign('A', 'B', druh, unit);
  StartOrder(s, n);
  Vypocet_Akt(s, WindowInputs(element, 10, 22, 47, 2));
  return ActiveElementValues(s);
}

struct StageCase {
  const char* name;
  std::int32_t n;
  const char* names;        // low pass, uniform C
  double uniform_by_k[7];  // value entered for the stage of element k
};

const StageCase StageCases[] = {
    {"order 2", 2, "R2 C2 R1 C1", {0, 10, 10}},
    {"order 3 one stage", 3, "R3 C3 R2 C2 R1 C1", {0, 10, 10, 10}},
    {"order 4 second value from element 3", 4, "R4 C4 R3 C3 R2 C2 R1 C1", {0, 10, 10, 22, 22}},
    {"order 5 element 5 in stage 2", 5, "R5 C5 R4 C4 R3 C3 R2 C2 R1 C1",
     {0, 10, 10, 22, 22, 22}},
    {"order 6 three stages", 6, "R6 C6 R5 C5 R4 C4 R3 C3 R2 C2 R1 C1",
     {0, 10, 10, 22, 22, 47, 47}},
};

class StageTable : public ::testing::TestWithParam<StageCase> {};

// The uniform element of each number shows the value entered for its stage, in farads (nF)
// or ohms (kΩ), for the low and the high pass alike.
TEST_P(StageTable, UniformElementShowsTheValueOfItsStage) {
  const StageCase& c = GetParam();
  EXPECT_EQ(Names(ActiveDesignValues('D', 'C', c.n, "kHz")), c.names);
  for (const char druh : {'D', 'H'}) {
    for (const char element : {'C', 'R'}) {
      const double unit = element == 'C' ? 1e-9 : 1e3;
      for (const ElementValue& e : ActiveDesignValues(druh, element, c.n, "kHz")) {
        if (e.letter == element) {
          const double expected = c.uniform_by_k[e.index] * unit;
          EXPECT_NEAR(e.value, expected, 1e-12 * expected)
              << druh << " uniform " << element << e.index;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTable, ::testing::ValuesIn(StageCases), RowName());

// The same numbers in Hz: the cutoff is 1000 times lower and the uniform values 1000 times
// larger (µF, MΩ), so the other elements stay the same.
TEST(ActiveElementValues, HertzKeepsTheOtherElementsAndScalesTheUniformOnes) {
  for (const char druh : {'D', 'H'}) {
    for (const char element : {'C', 'R'}) {
      const ElementList khz = ActiveDesignValues(druh, element, 5, "kHz");
      const ElementList hz = ActiveDesignValues(druh, element, 5, "Hz");
      ASSERT_EQ(hz.size(), khz.size());
      for (std::size_t i = 0; i < khz.size(); ++i) {
        const double factor = khz[i].letter == element ? 1000 : 1;
        EXPECT_NEAR(hz[i].value, khz[i].value * factor, 1e-12 * hz[i].value)
            << druh << element << i;
      }
    }
  }
}

TEST(ElementValues, ValuesOutsideTheFormattersDomainComeOutAsTheyAre) {
  DesignState passive = PassiveListState('D', 'P', 3);
  passive.F_Mezni = 0;
  for (const ElementValue& e : PassiveElementValues(passive)) {
    EXPECT_TRUE(std::isinf(e.value)) << e.letter << e.index;
  }

  DesignState active;
  active.Druh = 'D';
  active.Topologie = 'C';
  active.Stupen = 3;
  active.Jednotka_f = "kHz";
  active.F_Mezni = 1000;
  active.R_Zatez = 1e-8;
  active.X_Akt[1] = std::numeric_limits<double>::quiet_NaN();
  active.X_Akt[2] = 0;
  active.X_Akt[3] = -1;
  ElementList list = ActiveElementValues(active);
  EXPECT_TRUE(std::isnan(list[4].value));
  EXPECT_EQ(list[2].value, 0);
  EXPECT_LT(list[0].value, 0);

  active.Druh = 'H';
  list = ActiveElementValues(active);
  EXPECT_TRUE(std::isinf(list[2].value));
}

}  // namespace
}  // namespace tombax

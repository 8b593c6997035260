// Circuit check: every design of a grid of tolerance schemes is built as its schematic
// connects the listed element values and analysed on its own (chain matrices for the
// ladders, nodal analysis for the op-amp stages); its attenuation must meet the scheme the
// user entered, for every order from the minimum order up to the highest allowed.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cascade_circuit.h"
#include "core/active_design.h"
#include "core/element_values.h"
#include "core/prototypes.h"
#include "design_run.h"
#include "ladder_circuit.h"
#include "row_name.h"

namespace tombax {
namespace {

// Allowance on B max for the rounding of the analysis.
constexpr double PassBandAllowanceDb = 0.001;

// Attenuation pairs from 0.1 to 3 dB and from 20 to 80 dB, each with a source resistance
// of its own (passive) across the range Check allows.
struct Scheme {
  double bmax_db;
  double bmin_db;
  double r_source;
};

const Scheme Schemes[] = {{-0.1, -20, 50}, {-1, -40, 600}, {-3, -60, 5}, {-0.5, -80, 10000}};

// The band edges of one type, in the unit entered.
struct GridRow {
  const char* name;
  char druh;
  double f1;
  double f2;
  double f3;
  double f4;
};

Tolerances TolerancesOf(const GridRow& row, const Scheme& scheme) {
  return {scheme.bmax_db, scheme.bmin_db, row.f1, row.f2, row.f3, row.f4};
}

double HertzPerUnit(const std::string& unit) {
  return unit == "MHz" ? 1e6 : (unit == "kHz" ? 1e3 : 1);
}

// Frequencies, in the unit entered, where the scheme bounds the attenuation: the edges the
// user entered (not those Check moved) and a few points inside each band.
struct SchemePoints {
  std::vector<double> pass;
  std::vector<double> stop;
};

SchemePoints PointsOf(const GridRow& row) {
  const double f1 = row.f1, f2 = row.f2, f3 = row.f3, f4 = row.f4;
  switch (row.druh) {
    case 'D':
      return {{f1, f1 / 2, f1 / 10}, {f2, 2 * f2}};
    case 'H':
      return {{f2, 2 * f2, 10 * f2}, {f1, f1 / 2}};
    case 'P':
      return {{f2, f3, std::sqrt(f2 * f3)}, {f1, f4, f1 / 2, 2 * f4}};
    default:
      // The stop-band point keeps off the centre, where the loss is unbounded.
      return {{f1, f4, f1 / 2, 2 * f4}, {f2, f3, std::pow(f2, 0.75) * std::pow(f3, 0.25)}};
  }
}

// Expects the attenuation loss_db(hertz) at most |B max| + the allowance at every pass-band
// point and at least |B min| at every stop-band point.
template <class Loss>
void ExpectMeetsScheme(const std::string& design, const GridRow& row, const Scheme& scheme,
                       const std::string& unit, Loss loss_db) {
  const SchemePoints points = PointsOf(row);
  const double hertz = HertzPerUnit(unit);
  for (const double f : points.pass) {
    EXPECT_LE(loss_db(f * hertz), std::fabs(scheme.bmax_db) + PassBandAllowanceDb)
        << design << ", pass band at " << f << " " << unit;
  }
  for (const double f : points.stop) {
    EXPECT_GE(loss_db(f * hertz), std::fabs(scheme.bmin_db))
        << design << ", stop band at " << f << " " << unit;
  }
}

// "low pass C P order 5, B max -1 B min -40 kHz".
std::string Describe(const GridRow& row, char aprox, char option, const Scheme& scheme,
                     const std::string& unit, std::int32_t n) {
  std::ostringstream text;
  text << row.name << " " << aprox << " " << option << " order " << n << ", B max "
       << scheme.bmax_db << " B min " << scheme.bmin_db << " " << unit;
  return text.str();
}

// Passive: low and high pass 1 and 4; the band filters once with f1 raised (1, 2, 3, 5 →
// f1 = 1.2) and once with f4 lowered (1.2, 2, 3, 7 → f4 = 5).
const GridRow PassiveRows[] = {
    {"low pass", 'D', 1, 4, 0, 0},
    {"high pass", 'H', 1, 4, 0, 0},
    {"band pass f1 raised", 'P', 1, 2, 3, 5},
    {"band pass f4 lowered", 'P', 1.2, 2, 3, 7},
    {"band reject f1 raised", 'Z', 1, 2, 3, 5},
    {"band reject f4 lowered", 'Z', 1.2, 2, 3, 7},
};

constexpr std::int32_t HighestPassiveOrder = 9;

class PassiveGrid : public ::testing::TestWithParam<GridRow> {};

// The source resistance in series with the source, the ladder, and the load resistance the
// design computed.
TEST_P(PassiveGrid, LadderMeetsTheScheme) {
  const GridRow& row = GetParam();
  std::int32_t designs = 0;
  for (const char aprox : {'C', 'B'}) {
    for (const char topologie : {'P', 'T'}) {
      for (const Scheme& scheme : Schemes) {
        for (const char* unit : {"Hz", "kHz", "MHz"}) {
          DesignState checked =
              CheckedDesign('P', aprox, row.druh, unit, TolerancesOf(row, scheme));
          checked.R_Zdroj = scheme.r_source;
          for (std::int32_t n = checked.Min_Stupen; n <= HighestPassiveOrder; ++n) {
            DesignState s = checked;
            StartOrder(s, n);
            Pasivni_R(s, topologie == 'P');
            const ElementList list = PassiveElementValues(s);
            ExpectMeetsScheme(Describe(row, aprox, topologie, scheme, unit, n), row, scheme, unit,
                              [&](double hertz) {
                                return LadderLossDb(list, row.druh, topologie, s.R_Zdroj,
                                                    s.R_Zatez, hertz);
                              });
            ++designs;
          }
        }
      }
    }
  }
  RecordProperty("designs", designs);
  EXPECT_GT(designs, 0);
}

INSTANTIATE_TEST_SUITE_P(Types, PassiveGrid, ::testing::ValuesIn(PassiveRows), RowName());

// Active: 1 and 6 in the unit entered.
const GridRow ActiveRows[] = {
    {"low pass", 'D', 1, 6, 0, 0},
    {"high pass", 'H', 1, 6, 0, 0},
};

constexpr std::int32_t HighestActiveOrder = 6;

// Uniform values 1 to 3: all equal, and a set whose stages differ.
struct UniformValues {
  double hodn1;
  double hodn2;
  double hodn3;
};

const UniformValues UniformSets[] = {{10, 10, 10}, {10, 22, 4.7}};

// The pass-band gain that a high pass approaches: its response a million times above the
// edge differs from it by about 1e-12.
constexpr double HighPassReferenceFactor = 1e6;

// The cascade of a solved design with ideal amplifiers of the amplification it used
// (R_Zdroj); its attenuation is taken against the gain at DC (low pass) or far above the
// edge (high pass).
void ExpectCascadeMeetsScheme(const std::string& design, const GridRow& row,
                              const Scheme& scheme, const std::string& unit,
                              const DesignState& s) {
  const ElementList list = ActiveElementValues(s);
  const double gain = s.R_Zdroj;
  const double reference_hertz =
      row.druh == 'D' ? 0 : HighPassReferenceFactor * row.f2 * HertzPerUnit(unit);
  const double reference = std::abs(CascadeResponse(list, row.druh, gain, reference_hertz));
  ExpectMeetsScheme(design, row, scheme, unit, [&](double hertz) {
    return 20 * std::log10(reference / std::abs(CascadeResponse(list, row.druh, gain, hertz)));
  });
}

class ActiveGrid : public ::testing::TestWithParam<GridRow> {};

// Every design that reports a solution is checked; how many report none is recorded.
TEST_P(ActiveGrid, CascadeMeetsTheScheme) {
  const GridRow& row = GetParam();
  std::int32_t solved = 0;
  std::int32_t unsolved = 0;
  for (const char aprox : {'C', 'B'}) {
    for (const char element : {'C', 'R'}) {
      for (const UniformValues& values : UniformSets) {
        for (const double amplification : {2.0, 5.0, 10.0}) {
          for (const Scheme& scheme : Schemes) {
            for (const char* unit : {"Hz", "kHz"}) {
              const DesignState checked =
                  CheckedDesign('A', aprox, row.druh, unit, TolerancesOf(row, scheme));
              for (std::int32_t n = checked.Min_Stupen; n <= HighestActiveOrder; ++n) {
                DesignState s = checked;
                StartOrder(s, n);
                Vypocet_Akt(s, WindowInputs(element, values.hodn1, values.hodn2,
                                            values.hodn3, amplification));
                if (s.Bez_Reseni != 0) {
                  ++unsolved;
                  continue;
                }
                ++solved;
                std::ostringstream design;
                design << Describe(row, aprox, element, scheme, unit, n) << ", A "
                       << amplification << ", uniform " << values.hodn1 << " " << values.hodn2
                       << " " << values.hodn3;
                ExpectCascadeMeetsScheme(design.str(), row, scheme, unit, s);
              }
            }
          }
        }
      }
    }
  }
  RecordProperty("solved", solved);
  RecordProperty("no_solution", unsolved);
  EXPECT_GT(solved, 0);
}

INSTANTIATE_TEST_SUITE_P(Types, ActiveGrid, ::testing::ValuesIn(ActiveRows), RowName());

}  // namespace
}  // namespace tombax

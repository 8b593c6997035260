// The range check of a solved active design's listed values, on hand-made solutions: scaling
// that reaches 0 or infinity is caught and blamed on the uniform value only where that value
// alone does it, while the solver's own zero and negative unknowns pass.

#include "core/active_value_range.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "row_name.h"

namespace tombax {
namespace {

struct RangeCase {
  const char* name;
  char druh;
  char topologie;
  std::vector<double> x;  // X_Akt[1..N]
  double u;               // R_Zatez (inverted for a high pass)
  double ratio;           // Stejne_Hodnoty[2] and [3]
  double f_mezni;         // kHz mode: ω = 2π·F_Mezni, 6283 rad/s for 1000
  bool out_of_range;
  std::array<bool, 3> blame;
};

const RangeCase RangeCases[] = {
    {"ordinary design", 'D', 'C', {0.5, 1.5}, 1e-8, 1, 1000, false, {}},
    {"zero and negative unknowns list as they are", 'D', 'C', {-1, 0}, 1e-8, 1, 1000, false, {}},
    {"zero unknown of a high pass lists infinity as it is", 'H', 'R', {0, 1}, 1e-4, 1, 1000, false,
     {}},
    {"values near the range limits", 'D', 'C', {1, 1}, 1e-300, 1, 1e-5, false, {}},
    // 1 / 1e-300 F = 1e300 ohm, over 6.3e-10 rad/s: beyond the largest double.
    {"cutoff carries a value to infinity", 'D', 'C', {1, 1}, 1e-300, 1, 1e-10, true, {}},
    {"cutoff carries a negative value to minus infinity", 'D', 'C', {-1, 1}, 1e-300, 1, 1e-10,
     true, {}},
    {"cutoff carries a value to zero", 'H', 'R', {1, 1}, 1e-106, 1, 1e253, true, {}},
    {"value 1 alone is beyond the largest double", 'D', 'C', {1, 1}, 1e-309, 1, 1000, true,
     {true, false, false}},
    // High pass: 1 / (1e299 × 1e15) lists 0 F for elements 3 and 4.
    {"uniform value of stage 2 lists zero", 'H', 'C', {1, 1, 1, 1}, 1e299, 1e15, 1000, true,
     {false, true, false}},
    // High pass: 1e299 ohm over the stage-2 unknowns of 1e-15 is beyond the largest double.
    {"unknowns of stage 2 with value 1 beyond the range", 'H', 'C', {1, 1, 1e-15, 1e-15}, 1e299, 1,
     1000, true, {false, true, false}},
    {"uniform value of stage 3 lists infinity", 'D', 'R', {1, 1, 1, 1, 1, 1}, 1e300, 1e10, 1000,
     true, {false, true, true}},
};

class RangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTable, CatchesOnlyWhatScalingCarriedOutOfRange) {
  const RangeCase& c = GetParam();
  DesignState s;
  s.Druh = c.druh;
  s.Topologie = c.topologie;
  s.Jednotka_f = "kHz";
  s.Stupen = static_cast<std::int32_t>(c.x.size());
  for (std::size_t k = 0; k < c.x.size(); ++k) s.X_Akt[k + 1] = c.x[k];
  s.R_Zatez = c.u;
  s.Stejne_Hodnoty = {0, 1, c.ratio, c.ratio};
  s.F_Mezni = c.f_mezni;
  std::array<bool, 3> blame{};
  EXPECT_EQ(ListedValuesOutOfRange(s, blame), c.out_of_range);
  EXPECT_EQ(blame, c.blame);
}

INSTANTIATE_TEST_SUITE_P(Solutions, RangeTable, ::testing::ValuesIn(RangeCases), RowName());

}  // namespace
}  // namespace tombax

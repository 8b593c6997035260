// Passive ladder circuit: the normalised third-order Butterworth ladder in both topologies
// and its high-pass, band-pass and band-reject transforms, at the frequencies that map to
// the prototype's band edge (3.01 dB) and to twice it (10·log10 65 dB).

#include "ladder_circuit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "row_name.h"

namespace tombax {
namespace {

struct LadderCase {
  const char* name;
  char druh;
  char topologie;
  ElementList list;
  double edge_rad;   // maps to the prototype's ω' = 1
  double twice_rad;  // maps to ω' = 2
};

// Prototype 1, 2, 1 with 1 Ω terminations; the band filters are centred on 1 rad/s with the
// bandwidth 1 rad/s, so ω' = (ω² − 1)/ω (band pass) and ω/(1 − ω²) (band reject).
const double GoldenRatio = (1 + std::sqrt(5.0)) / 2;
const double BandPassTwice = 1 + std::sqrt(2.0);         // (ω² − 1)/ω = 2
const double BandRejectTwice = (std::sqrt(17.0) - 1) / 4;  // ω/(1 − ω²) = 2

const LadderCase LadderCases[] = {
    {"low pass Pi", 'D', 'P', {{'C', 1, 1}, {'L', 2, 2}, {'C', 3, 1}}, 1, 2},
    {"low pass T", 'D', 'T', {{'L', 1, 1}, {'C', 2, 2}, {'L', 3, 1}}, 1, 2},
    {"high pass Pi", 'H', 'P', {{'L', 1, 1}, {'C', 2, 0.5}, {'L', 3, 1}}, 1, 0.5},
    {"high pass T", 'H', 'T', {{'C', 1, 1}, {'L', 2, 0.5}, {'C', 3, 1}}, 1, 0.5},
    {"band pass Pi",
     'P',
     'P',
     {{'L', 1, 1}, {'C', 1, 1}, {'L', 2, 2}, {'C', 2, 0.5}, {'L', 3, 1}, {'C', 3, 1}},
     GoldenRatio,
     BandPassTwice},
    {"band pass T",
     'P',
     'T',
     {{'L', 1, 1}, {'C', 1, 1}, {'L', 2, 0.5}, {'C', 2, 2}, {'L', 3, 1}, {'C', 3, 1}},
     GoldenRatio,
     BandPassTwice},
    {"band reject Pi",
     'Z',
     'P',
     {{'L', 1, 1}, {'C', 1, 1}, {'L', 2, 2}, {'C', 2, 0.5}, {'L', 3, 1}, {'C', 3, 1}},
     1 / GoldenRatio,
     BandRejectTwice},
    {"band reject T",
     'Z',
     'T',
     {{'L', 1, 1}, {'C', 1, 1}, {'L', 2, 0.5}, {'C', 2, 2}, {'L', 3, 1}, {'C', 3, 1}},
     1 / GoldenRatio,
     BandRejectTwice},
};

class LadderTable : public ::testing::TestWithParam<LadderCase> {};

TEST_P(LadderTable, HasTheButterworthLoss) {
  const LadderCase& c = GetParam();
  const double hertz_per_rad = 1 / (2 * std::acos(-1.0));
  EXPECT_NEAR(LadderLossDb(c.list, c.druh, c.topologie, 1, 1, c.edge_rad * hertz_per_rad),
              10 * std::log10(2.0), 1e-9);
  EXPECT_NEAR(LadderLossDb(c.list, c.druh, c.topologie, 1, 1, c.twice_rad * hertz_per_rad),
              10 * std::log10(65.0), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ladders, LadderTable, ::testing::ValuesIn(LadderCases), RowName());

TEST(LadderCircuit, MissingElementMeetsNoScheme) {
  const ElementList list{{'C', 1, 1}, {'L', 2, 2}, {'L', 3, 1}};
  EXPECT_TRUE(std::isnan(LadderLossDb(list, 'D', 'P', 1, 1, 0.1)));
}

}  // namespace
}  // namespace tombax

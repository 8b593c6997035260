// Nodal analysis: an RC divider and the equal-component Sallen-Key low pass.

#include "nodal_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace tombax {
namespace {

TEST(NodalNetwork, RcDividerHasTheFirstOrderResponse) {
  // R from the input to the output, C to ground: V = 1 / (1 + jωRC).
  const double r = 1e3;
  const double c = 1e-6;
  for (const double omega : {0.0, 1e3, 3e3}) {
    NodalNetwork network;
    const std::size_t out = network.AddNode();
    network.Connect(NodalNetwork::Input, out, 1 / r);
    network.Connect(out, NodalNetwork::Ground, Complex{0, omega * c});
    const Complex expected = 1.0 / Complex{1, omega * r * c};
    EXPECT_LT(std::abs(network.Solve()[out] - expected), 1e-14) << omega;
  }
}

TEST(NodalNetwork, SallenKeyLowPassWithGainTwoHasQualityOne) {
  // Equal R and C, amplification K = 2: H(s) = K / (1 + (3 − K)·sRC + (sRC)²), so the gain is
  // K at DC and K·Q = 2 at ω0 = 1/RC, where the phase is −90°.
  const double r = 10e3;
  const double c = 10e-9;
  const double omega0 = 1 / (r * c);
  for (const double omega : {0.0, omega0}) {
    NodalNetwork network;
    const std::size_t n1 = network.AddNode();
    const std::size_t n2 = network.AddNode();
    const std::size_t out = network.AddNode();
    const Complex yc{0, omega * c};
    network.Connect(NodalNetwork::Input, n1, 1 / r);
    network.Connect(n1, out, yc);
    network.Connect(n1, n2, 1 / r);
    network.Connect(n2, NodalNetwork::Ground, yc);
    network.Amplify(n2, out, 2);
    const Complex expected = omega == 0 ? Complex{2, 0} : Complex{0, -2};
    EXPECT_LT(std::abs(network.Solve()[out] - expected), 1e-12) << omega;
  }
}

}  // namespace
}  // namespace tombax

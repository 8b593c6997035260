// Two-port chain: mismatch of the terminations, a resistive divider and the normalised
// third-order Butterworth ladder.

#include "two_port_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace tombax {
namespace {

TEST(TransducerLoss, MismatchedTerminationsAlone) {
  // (Rs + RL)² / (4·Rs·RL) = 250² / (4·50·200) = 1.5625; equal terminations lose nothing.
  EXPECT_NEAR(TransducerLossDb(TwoPort{}, 50, 50), 0, 1e-12);
  EXPECT_NEAR(TransducerLossDb(TwoPort{}, 50, 200), 10 * std::log10(1.5625), 1e-12);
}

TEST(TransducerLoss, SeriesResistorBetweenEqualTerminations) {
  // R in series between Rs = RL = R: V_load = Vs / 3, so P_available / P_load = 9 / 4.
  EXPECT_NEAR(TransducerLossDb(SeriesImpedance(75), 75, 75), 10 * std::log10(9.0 / 4), 1e-12);
}

TEST(TransducerLoss, ThirdOrderButterworthLadder) {
  // Shunt 1 F, series 2 H, shunt 1 F between 1 Ω terminations: loss 10·log10(1 + ω⁶).
  for (const double omega : {0.5, 1.0, 2.0}) {
    const std::complex<double> jw{0, omega};
    const TwoPort ladder = Chain(Chain(ShuntAdmittance(jw * 1.0), SeriesImpedance(jw * 2.0)),
                                 ShuntAdmittance(jw * 1.0));
    EXPECT_NEAR(TransducerLossDb(ladder, 1, 1), 10 * std::log10(1 + std::pow(omega, 6)), 1e-12)
        << omega;
  }
}

}  // namespace
}  // namespace tombax

// Active target polynomials: Butterworth and Tchebychev denominators against their closed
// forms and against the defining magnitude functions.

#include "core/active_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "polynomial_response.h"
#include "row_name.h"

namespace tombax {
namespace {

DesignState TargetOf(char aprox, std::int32_t n, double bmax_db) {
  DesignState s;
  s.Aprox = aprox;
  s.Stupen = n;
  s.Prototyp.fill(-7);
  Poly_Akt(s, s.Sigma, bmax_db);
  Polynom_Jmen(s, s.Sigma, n);
  return s;
}

// B max at the half-power point: ε = 1, the poles on the unit circle.
const double HalfPowerDb = -10 * std::log10(2.0);
// ε of B max −1 dB.
const double EpsilonOf1Db = std::sqrt(std::pow(10.0, 0.1) - 1);

struct ButterworthCase {
  const char* name;
  double bmax_db;
  double epsilon;
  std::vector<double> plain;  // normalised Butterworth polynomial b0..bN
};

const double Sqrt5 = std::sqrt(5.0);

const ButterworthCase ButterworthCases[] = {
    {"N2 half power", HalfPowerDb, 1, {1, std::sqrt(2.0), 1}},
    {"N3 half power", HalfPowerDb, 1, {1, 2, 2, 1}},
    {"N5 half power", HalfPowerDb, 1, {1, 1 + Sqrt5, 3 + Sqrt5, 3 + Sqrt5, 1 + Sqrt5, 1}},
    {"N2 at 1 dB", -1, EpsilonOf1Db, {1, std::sqrt(2.0), 1}},
    {"N3 at 1 dB", -1, EpsilonOf1Db, {1, 2, 2, 1}},
    {"N5 at 1 dB", -1, EpsilonOf1Db, {1, 1 + Sqrt5, 3 + Sqrt5, 3 + Sqrt5, 1 + Sqrt5, 1}},
};

class ButterworthTargetTable : public ::testing::TestWithParam<ButterworthCase> {};

// The poles on the radius ε^(−1/N) turn B_N(s) into B_N(ε^(1/N)·s): c_k = b_k·ε^(k/N).
TEST_P(ButterworthTargetTable, IsThePlainPolynomialScaledByEpsilon) {
  const ButterworthCase& c = GetParam();
  const auto n = static_cast<std::int32_t>(c.plain.size() - 1);
  const DesignState s = TargetOf('B', n, c.bmax_db);
  for (std::int32_t k = 0; k <= n; ++k) {
    const double expected = c.plain[static_cast<std::size_t>(k)] * std::pow(c.epsilon, 1.0 * k / n);
    EXPECT_NEAR(s.Prototyp[k], expected, 1e-9 * expected) << "c" << k;
  }
  for (std::size_t k = static_cast<std::size_t>(n) + 1; k < s.Prototyp.size(); ++k) {
    EXPECT_EQ(s.Prototyp[k], 0) << "c" << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, ButterworthTargetTable, ::testing::ValuesIn(ButterworthCases),
                         RowName());

// Tchebychev polynomial T_N(ω).
double Chebyshev(std::int32_t n, double omega) {
  if (std::fabs(omega) <= 1) {
    return std::cos(n * std::acos(omega));
  }
  return std::cosh(n * std::acosh(omega));
}

// |D(jω)|² of the target against the magnitude functions that define the approximations:
// Butterworth 1 + ε²ω^(2N); Tchebychev 1 + ε²T_N(ω)², divided by 1 + ε² for even N, whose
// constant term 1 puts the passband maximum at ω = 0.
TEST(ActiveTarget, MeetsTheDefiningMagnitudeFunctions) {
  for (double bmax_db : {-0.5, -1.0, -3.0}) {
    const double eps2 = std::pow(10.0, -bmax_db / 10) - 1;
    for (std::int32_t n = 2; n <= 6; ++n) {
      const DesignState butterworth = TargetOf('B', n, bmax_db);
      const DesignState chebyshev = TargetOf('C', n, bmax_db);
      for (double omega : {0.0, 0.3, 0.7, 1.0, 1.4, 2.5}) {
        const double b = 1 + eps2 * std::pow(omega, 2 * n);
        const double t = Chebyshev(n, omega);
        const double c = (1 + eps2 * t * t) / (n % 2 == 0 ? 1 + eps2 : 1);
        EXPECT_NEAR(SquaredMagnitudeAt(butterworth.Prototyp, n, omega), b, 1e-8 * b)
            << "Butterworth N" << n << " at " << omega << " with " << bmax_db << " dB";
        EXPECT_NEAR(SquaredMagnitudeAt(chebyshev.Prototyp, n, omega), c, 1e-8 * c)
            << "Tchebychev N" << n << " at " << omega << " with " << bmax_db << " dB";
      }
    }
  }
}

TEST(ActiveTarget, PoleEntriesFollowTheAngleTable) {
  const std::int32_t entries[] = {1, 2, 2, 3, 3};  // N = 2..6
  for (char aprox : {'B', 'C'}) {
    for (std::int32_t n = 2; n <= 6; ++n) {
      const DesignState s = TargetOf(aprox, n, -1);
      const std::int32_t m = entries[n - 2];
      EXPECT_EQ(s.Pocet_Sekci, m);
      for (std::int32_t k = 1; k <= m; ++k) {
        EXPECT_LT(s.Sigma[k], 0) << aprox << n << " entry " << k;
        EXPECT_GT(s.Modul2[k], 0) << aprox << n << " entry " << k;
      }
      for (std::int32_t k = m + 1; k <= n + 1; ++k) {
        EXPECT_EQ(s.Sigma[k], 0);
        EXPECT_EQ(s.Modul2[k], 0);
      }
    }
  }
}

}  // namespace
}  // namespace tombax

// Cascade model: the closed-form products against a plain polynomial multiplication of the
// stage polynomials, the examples of the stage formulas, and the fill routines.

#include "core/cascade_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tombax {
namespace {

using Polynomial = std::vector<double>;  // coefficients of s^0, s^1, …

// Plain convolution: the coefficient of s^(i+j) sums every a[i]·b[j]. Example: {1, 1} times {1, 1}
// gives {1, 2, 1}.
Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
  Polynomial product(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      product[i + j] += a[i] * b[j];
    }
  }
  return product;
}

// Stage polynomial of the stage table, scaled by r: 1 + r·p1·s + r²·p2·s² (+ r³·p3·s³).
Polynomial Stage(char element, double A, double r, const std::vector<double>& x) {
  Polynomial p;
  // Two unknowns make a second-order stage; otherwise the first three entries of x make a
  // third-order stage.
  if (x.size() == 2) {
    const double a = x[0], b = x[1];
    // With a = b = 1 and A = 2 both element kinds give {1, 1, 1}: for C, 1 + 0·1 = 1; for R, 2 +
    // (−1)·1 = 1.
    p = {1, element == 'C' ? a + (2 - A) * b : 2 * a + (1 - A) * b, a * b};
  } else {
    const double a = x[0], b = x[1], c = x[2];
    p = element == 'C'
            ? Polynomial{1, a + (2 - A) * b + (3 - A) * c, (2 - A) * b * c + 2 * a * c + a * b,
                         a * b * c}
            : Polynomial{1, 3 * a + 2 * (1 - A) * b + c, (1 - A) * b * c + 2 * a * (b + c),
                         a * b * c};
  }
  // Multiplying coefficient k by r^k replaces s with r·s. With r = 2, {1, p1, p2} becomes {1,
  // 2·p1, 4·p2}.
  double scale = 1;
  for (double& coefficient : p) {
    coefficient *= scale;
    scale *= r;
  }
  return p;
}

// The cascade of the stage table for order n with unknowns x1..xn.
Polynomial ReferenceCascade(std::int32_t n, char element, double A, double r2, double r3,
                            const std::vector<double>& x) {
  // Orders 2 and 3 are a single stage; 4 is two second-order stages, 5 is a second-order then a
  // third-order stage, and any other order is three second-order stages. Stage 1 is never scaled,
  // stage 2 uses r2 and stage 3 uses r3.
  switch (n) {
    case 2:
      return Stage(element, A, 1, {x[0], x[1]});
    case 3:
      return Stage(element, A, 1, {x[0], x[1], x[2]});
    case 4:
      return Multiply(Stage(element, A, 1, {x[0], x[1]}), Stage(element, A, r2, {x[2], x[3]}));
    case 5:
      return Multiply(Stage(element, A, 1, {x[0], x[1]}),
                      Stage(element, A, r2, {x[2], x[3], x[4]}));
    default:
      return Multiply(Multiply(Stage(element, A, 1, {x[0], x[1]}),
                               Stage(element, A, r2, {x[2], x[3]})),
                      Stage(element, A, r3, {x[4], x[5]}));
  }
}

// Design state with the unknowns x, the ratios r2, r3 and the target all zero, so that
// Koef_Kaskady holds the cascade coefficients themselves.
DesignState CascadeState(std::int32_t n, char topology, char druh, double r2, double r3,
                         const std::vector<double>& x) {
  DesignState s;
  s.Stupen = n;
  s.Topologie = topology;
  s.Druh = druh;
  // Index 1 is the ratio of the first stage, kept at 1 to match the unscaled first stage of
  // ReferenceCascade.
  s.Stejne_Hodnoty[1] = 1;
  s.Stejne_Hodnoty[2] = r2;
  s.Stejne_Hodnoty[3] = r3;
  for (std::size_t k = 0; k < x.size(); ++k) {
    // X_Akt is indexed from 1, so x[0] goes to X_Akt[1].
    s.X_Akt[k + 1] = x[k];
  }
  return s;
}

// Six values cover the highest order tested; each order takes the first n of them.
const std::vector<double> SomeUnknowns{0.7, 1.9, 0.45, 2.6, 1.3, 0.85};

TEST(SpoctiKaskadu, EqualsTheProductOfTheScaledStages) {
  const double A = 3.7, r2 = 1.6, r3 = 0.55;
  for (char element : {'C', 'R'}) {
    for (std::int32_t n = 2; n <= 6; ++n) {
      const std::vector<double> x(SomeUnknowns.begin(), SomeUnknowns.begin() + n);
      DesignState s = CascadeState(n, element, 'D', r2, r3, x);
      Spocti_Kaskadu(s, A);
      const Polynomial expected = ReferenceCascade(n, element, A, r2, r3, x);
      // Guards the indexing below: an order-n cascade must have exactly n + 1 coefficients.
      ASSERT_EQ(expected.size(), static_cast<std::size_t>(n) + 1);
      // Only k = 1..n are compared, with a relative tolerance of 1e-13 scaled by the expected
      // value.
      for (std::int32_t k = 1; k <= n; ++k) {
        const double want = expected[static_cast<std::size_t>(k)];
        EXPECT_NEAR(s.Koef_Kaskady[k], want, 1e-13 * std::fabs(want))
            << element << " N" << n << " P" << k;
      }
    }
  }
}

TEST(SpoctiKaskadu, SecondOrderExamplesAtAmplificationTwo) {
  for (char element : {'C', 'R'}) {
    DesignState s = CascadeState(2, element, 'D', 1, 1, {1, 1});
    Spocti_Kaskadu(s, 2);
    EXPECT_EQ(s.Koef_Kaskady[1], 1) << element;
    EXPECT_EQ(s.Koef_Kaskady[2], 1) << element;
  }
}

// For every order and each element letter, a high pass with that letter must give the same
// coefficients as a low pass with the other letter, and it records that other letter in
// Stejny_Prvek.
TEST(SpoctiKaskadu, HighPassUsesTheOtherElementsPolynomials) {
  for (std::int32_t n = 2; n <= 6; ++n) {
    const std::vector<double> x(SomeUnknowns.begin(), SomeUnknowns.begin() + n);
    for (char element : {'C', 'R'}) {
      const char other = element == 'C' ? 'R' : 'C';
      DesignState high = CascadeState(n, element, 'H', 1.6, 0.55, x);
      DesignState low = CascadeState(n, other, 'D', 1.6, 0.55, x);
      Spocti_Kaskadu(high, 5);
      Spocti_Kaskadu(low, 5);
      EXPECT_EQ(high.Stejny_Prvek, other);
      EXPECT_EQ(high.Koef_Kaskady, low.Koef_Kaskady) << element << " N" << n;
    }
  }
}

// The square of 1 + p1·s + p2·s² is 1 + 2p1·s + (2p2 + p1²)·s² + 2p1p2·s³ + p2²·s⁴, because both
// stages use ratio 1.
TEST(SpoctiKaskadu, TwoEqualStagesSquareTheStagePolynomial) {
  const double A = 2.5, a = 0.8, b = 1.7;
  const double p1 = a + (2 - A) * b, p2 = a * b;
  DesignState s = CascadeState(4, 'C', 'D', 1, 1, {a, b, a, b});
  Spocti_Kaskadu(s, A);
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[1], 2 * p1);
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[2], 2 * p2 + p1 * p1);
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[3], 2 * p1 * p2);
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[4], p2 * p2);
}

TEST(SpoctiKaskadu, LeavesResidualsAndTouchesNothingElse) {
  DesignState s = CascadeState(3, 'R', 'D', 1, 1, {1, 2, 3});
  // The −7 fill exposes writes outside indices 1..n.
  s.Koef_Kaskady.fill(-7);
  s.Prototyp = {1, 0.5, 0.25, 0.125};
  // Each result is the cascade coefficient minus the matching Prototyp entry. With a, b, c = 1, 2,
  // 3: P1 = 3 − 12 + 3 = −6, less 0.5 gives −6.5; P2 = −18 + 10 = −8, less 0.25 gives −8.25.
  Spocti_Kaskadu(s, 4);
  // Uniform R third order at A = 4: P1 = 3a + 2(1 − A)b + c, P2 = (1 − A)bc + 2a(b + c), P3 = abc.
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[1], 3 * 1 + 2 * (1 - 4) * 2 + 3 - 0.5);
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[2], (1 - 4) * 2 * 3 + 2 * 1 * (2 + 3) - 0.25);
  EXPECT_DOUBLE_EQ(s.Koef_Kaskady[3], 6 - 0.125);
  EXPECT_EQ(s.Koef_Kaskady[0], -7);
  EXPECT_EQ(s.Koef_Kaskady[4], -7);
}

TEST(FillRoutines, WriteExactlyTheCountedElements) {
  Vektor v;
  v.fill(-7);
  // The count is the last index written: count 0 writes v[0] alone and leaves v[1] at −7.
  Napln_Vektor(v, 0, 3);
  EXPECT_EQ(v[0], 3);
  EXPECT_EQ(v[1], -7);

  Matice m;
  for (Vektor& row : m) {
    row.fill(-7);
  }
  // Count 12 covers rows and columns 0 through 12.
  Napln_Matici(m, 12, 0);
  for (std::size_t row = 0; row <= 12; ++row) {
    for (std::size_t column = 0; column <= 12; ++column) {
      EXPECT_EQ(m[row][column], 0) << row << "," << column;
    }
    // Row 0 keeps -7 beyond the count, and the copies carry it along.
    EXPECT_EQ(m[row][13], -7);
  }
  // Rows past the count keep their fill.
  EXPECT_EQ(m[13][0], -7);
  EXPECT_EQ(m[14][0], -7);
}

}  // namespace
}  // namespace tombax

// Model of the op-amp cascade: cascade polynomial and residuals; the array fill routines.

#include "core/cascade_model.h"

#include <cassert>

namespace tombax {
namespace {

// Largest index of a Vektor and of a Matice row.
constexpr std::uint8_t LastIndex = 14;

// s¹, s² and s³ coefficients of one unscaled stage polynomial (constant term 1).
struct StagePolynomial {
  double p1 = 0;
  double p2 = 0;
  double p3 = 0;
};

StagePolynomial SecondOrderStage(char element, double a, double b, double A) {
  const double p1 = element == 'C' ? Clen_C(a, b, A) : Clen_R(a, b, A);
  return {p1, a * b, 0};
}

// Third-order stage with the coefficients written out as the order-3 cascade forms them.
StagePolynomial ThirdOrderStage(char element, double a, double b, double c, double A) {
  if (element == 'C') {
    return {a + (2 - A) * b + (3 - A) * c, (2 - A) * b * c + 2 * a * c + a * b, a * b * c};
  }
  return {3 * a + 2 * (1 - A) * b + c, (1 - A) * b * c + 2 * a * (b + c), a * b * c};
}

// P1..P4 of two second-order stages, the second scaled by r.
void MultiplyTwoSecondOrder(const StagePolynomial& p, const StagePolynomial& q, double r,
                            Vektor& P) {
  P[1] = p.p1 + r * q.p1;
  P[2] = p.p2 + r * (p.p1 * q.p1 + r * q.p2);
  P[3] = r * (p.p2 * q.p1 + r * p.p1 * q.p2);
  P[4] = r * r * p.p2 * q.p2;
}

// P1..P5 of a second-order stage and a third-order stage scaled by r.
void MultiplySecondByThirdOrder(const StagePolynomial& p, const StagePolynomial& q, double r,
                                Vektor& P) {
  P[1] = p.p1 + r * q.p1;
  P[2] = p.p2 + r * (p.p1 * q.p1 + r * q.p2);
  P[3] = r * (p.p2 * q.p1 + r * r * q.p3 + r * p.p1 * q.p2);
  P[4] = r * r * (r * p.p1 * q.p3 + p.p2 * q.p2);
  P[5] = r * r * r * p.p2 * q.p3;
}

// P1..P6 of the fourth-order product B1..B4 (in P) times a second-order stage scaled by r.
void AppendSecondOrder(const StagePolynomial& t, double r, Vektor& P) {
  const double b1 = P[1];
  const double b2 = P[2];
  const double b3 = P[3];
  const double b4 = P[4];
  P[1] = b1 + r * t.p1;
  P[2] = b2 + r * (b1 * t.p1 + r * t.p2);
  P[3] = b3 + r * (b2 * t.p1 + r * b1 * t.p2);
  P[4] = b4 + r * (b3 * t.p1 + r * b2 * t.p2);
  P[5] = r * (b4 * t.p1 + r * b3 * t.p2);
  P[6] = r * r * b4 * t.p2;
}

// Coefficients P1..PN of the cascade polynomial into P.
void FormCascadePolynomial(const DesignState& s, char element, double A, Vektor& P) {
  const Vektor& x = s.X_Akt;
  const double r2 = s.Stejne_Hodnoty[2];
  const double r3 = s.Stejne_Hodnoty[3];
  switch (s.Stupen) {
    case 2: {
      const StagePolynomial p = SecondOrderStage(element, x[1], x[2], A);
      P[1] = p.p1;
      P[2] = p.p2;
      break;
    }
    case 3: {
      const StagePolynomial p = ThirdOrderStage(element, x[1], x[2], x[3], A);
      P[1] = p.p1;
      P[2] = p.p2;
      P[3] = p.p3;
      break;
    }
    case 4:
      MultiplyTwoSecondOrder(SecondOrderStage(element, x[1], x[2], A),
                             SecondOrderStage(element, x[3], x[4], A), r2, P);
      break;
    case 5: {
      StagePolynomial q = ThirdOrderStage(element, x[3], x[4], x[5], A);
      if (element == 'C') {
        // The order-5 cascade forms this s² coefficient with its factors in Clen3_C's order,
        // which may differ from the order-3 form in the last bit.
        q.p2 = Clen3_C(x[3], x[4], x[5], A);
      }
      MultiplySecondByThirdOrder(SecondOrderStage(element, x[1], x[2], A), q, r2, P);
      break;
    }
    case 6:
      MultiplyTwoSecondOrder(SecondOrderStage(element, x[1], x[2], A),
                             SecondOrderStage(element, x[3], x[4], A), r2, P);
      AppendSecondOrder(SecondOrderStage(element, x[5], x[6], A), r3, P);
      break;
    default:
      assert(false && "the cascade model covers the orders 2 to 6");
      break;
  }
}

}  // namespace

void Napln_Vektor(Vektor& v, std::uint8_t count, double value) {
  assert(count <= LastIndex);
  for (std::uint8_t i = 0; i <= count; ++i) {
    v[i] = value;
  }
}

void Napln_Matici(Matice& m, std::uint8_t count, double value) {
  assert(count <= LastIndex);
  Napln_Vektor(m[0], count, value);
  for (std::uint8_t row = 1; row <= count; ++row) {
    m[row] = m[0];
  }
}

double Clen_C(double a, double b, double A) { return a + b * (2 - A); }

double Clen_R(double a, double b, double A) { return 2 * a + b * (1 - A); }

double Clen3_C(double a, double b, double c, double A) {
  return b * c * (2 - A) + 2 * a * c + a * b;
}

void Spocti_Kaskadu(DesignState& s, double A) {
  s.Stejny_Prvek = s.Topologie;
  if (s.Druh == 'H') {
    s.Stejny_Prvek = s.Topologie == 'C' ? 'R' : 'C';
  }
  FormCascadePolynomial(s, s.Stejny_Prvek, A, s.Koef_Kaskady);
  for (std::int32_t k = 1; k <= s.Stupen; ++k) {
    s.Koef_Kaskady[k] = s.Koef_Kaskady[k] - s.Prototyp[k];
  }
}

}  // namespace tombax

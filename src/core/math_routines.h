#pragma once
// Small mathematical routines of the prototype and target synthesis, and the constants they share.

namespace tombax {

// π and π/2 as the doubles the synthesis uses.
constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;

// Exp(A × PowerRatioPerDb) turns an attenuation of A dB into the linear power ratio 10^(A/10).
// Ten digits of ln(10)/10, used wherever dB become a ratio, so the minimum order, the passive
// prototype and the active target all see the same ratio.
constexpr double PowerRatioPerDb = 0.2302585093;

// a to the power b as Exp(Ln(a) × b), for a > 0; exactly 1 when b is 0, whatever a is.
double Mocnina(double a, double b);
// Hyperbolic sine (e^x − e^−x) / 2.
double SinH(double x);
// Hyperbolic cosine (e^x + e^−x) / 2.
double CosH(double x);
// Inverse hyperbolic sine ln(x + √(x² + 1)).
double ArgSinH(double x);
// a² + b².
double Soucet_Ctvercu(double a, double b);

}  // namespace tombax

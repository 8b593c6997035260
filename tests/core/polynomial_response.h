#pragma once
// Frequency response of a normalised denominator 1 + c1·s + … + cN·s^N on the jω axis.

#include <cmath>
#include <complex>
#include <cstdint>

#include "core/design_state.h"

namespace tombax {

// |D(jω)|² of the polynomial with coefficients c[0..n].
inline double SquaredMagnitudeAt(const Vektor& c, std::int32_t n, double omega) {
  std::complex<double> sum = 0;
  for (std::int32_t k = n; k >= 0; --k) {
    sum = sum * std::complex<double>(0, omega) + c[static_cast<std::size_t>(k)];
  }
  return std::norm(sum);
}

// Attenuation 10·log10 |D(jω)|² in dB of the filter 1 / D(s).
inline double AttenuationDb(const Vektor& c, std::int32_t n, double omega) {
  return 10 * std::log10(SquaredMagnitudeAt(c, n, omega));
}

}  // namespace tombax

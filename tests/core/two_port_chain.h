#pragma once
// Chain (ABCD) matrices of two-ports and the transducer loss of a chain between a source
// resistance and a load resistance.

#include <complex>

namespace tombax {

// V1 = a·V2 + b·I2, I1 = c·V2 + d·I2 (I2 flowing out of port 2); the default is a plain
// through connection.
struct TwoPort {
  std::complex<double> a{1};
  std::complex<double> b{0};
  std::complex<double> c{0};
  std::complex<double> d{1};
};

// An impedance z in the line.
TwoPort SeriesImpedance(std::complex<double> z);
// An admittance y from the line to ground.
TwoPort ShuntAdmittance(std::complex<double> y);
// `first` followed by `second` (the matrix product).
TwoPort Chain(const TwoPort& first, const TwoPort& second);

// 10·log10(P_available / P_load) in dB: the power the source of resistance r_source would
// deliver into a matched load against the power that reaches r_load through the chain.
double TransducerLossDb(const TwoPort& chain, double r_source, double r_load);

}  // namespace tombax

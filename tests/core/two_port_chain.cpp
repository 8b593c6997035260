// Chain matrices of series and shunt elements and the transducer loss between terminations.

#include "two_port_chain.h"

#include <cmath>

namespace tombax {

TwoPort SeriesImpedance(std::complex<double> z) { return {1, z, 0, 1}; }

TwoPort ShuntAdmittance(std::complex<double> y) { return {1, 0, y, 1}; }

TwoPort Chain(const TwoPort& first, const TwoPort& second) {
  return {first.a * second.a + first.b * second.c, first.a * second.b + first.b * second.d,
          first.c * second.a + first.d * second.c, first.c * second.b + first.d * second.d};
}

// With I2 = V2 / RL the source voltage is Vs = V1 + Rs·I1 = V2·(a + b/RL + Rs·c + Rs·d/RL);
// P_load = |V2|² / RL and P_available = |Vs|² / (4·Rs).
double TransducerLossDb(const TwoPort& chain, double r_source, double r_load) {
  const std::complex<double> ratio =
      chain.a + chain.b / r_load + r_source * chain.c + r_source * chain.d / r_load;
  return 10 * std::log10(std::norm(ratio) * r_load / (4 * r_source));
}

}  // namespace tombax

// The passive ladder built arm by arm as a chain of two-ports.

#include "ladder_circuit.h"

#include <complex>
#include <cstdint>

#include "listed_elements.h"
#include "two_port_chain.h"

namespace tombax {
namespace {

using Complex = std::complex<double>;

// Arm k's two-port from its listed elements: a low pass puts L in series or C across, a high pass
// the reverse, a band pass adds series impedances or shunt admittances, and any other type builds
// L parallel C in series or L series C across. A missing element gives a not-a-number value that
// carries through to the loss.
TwoPort Arm(const ElementList& list, char druh, bool series, std::int32_t k, double omega) {
  const auto y = [&](char letter) { return Admittance(letter, ListedValue(list, letter, k), omega); };
  switch (druh) {
    case 'D':
      return series ? SeriesImpedance(1.0 / y('L')) : ShuntAdmittance(y('C'));
    case 'H':
      return series ? SeriesImpedance(1.0 / y('C')) : ShuntAdmittance(y('L'));
    case 'P':
      return series ? SeriesImpedance(1.0 / y('L') + 1.0 / y('C'))
                    : ShuntAdmittance(y('L') + y('C'));
    default:
      return series ? SeriesImpedance(1.0 / (y('L') + y('C')))
                    : ShuntAdmittance(1.0 / (1.0 / y('L') + 1.0 / y('C')));
  }
}

}  // namespace

double LadderLossDb(const ElementList& list, char druh, char topologie, double r_source,
                    double r_load, double hertz) {
  const double omega = AngularFrequency(hertz);
  TwoPort ladder;
  // The loop runs to the highest index, so a gap in the list meets a missing element rather than
  // being skipped.
  for (std::int32_t k = 1; k <= HighestIndex(list); ++k) {
    // Series for odd k in T and even k in Pi. For example, Pi at k = 1 gives (true) == (false),
    // which is false, so the first arm is a shunt.
    const bool series = (k % 2 == 1) == (topologie == 'T');
    // Arms are chained in index order because two-port chaining depends on order.
    ladder = Chain(ladder, Arm(list, druh, series, k, omega));
  }
  return TransducerLossDb(ladder, r_source, r_load);
}

}  // namespace tombax

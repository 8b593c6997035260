#pragma once
// The element values of the passive and the active list, in list order, computed from the
// design state that START's synthesis leaves.

#include <cstdint>
#include <vector>

#include "core/design_state.h"

namespace tombax {

// One line of an element list: its letter ('L', 'C' or 'R'), its index and its value in
// henries, farads or ohms.
struct ElementValue {
  char letter;
  std::int32_t index;
  double value;
};
using ElementList = std::vector<ElementValue>;

// Swaps two doubles (the list alternates its two scale values with it).
void Prohod(double& a, double& b);

// Stage of element k in the order-n cascade: stage 1 holds elements 1 and 2 (1 to 3 for
// n = 3), stage 2 elements 3 and 4 (3 to 5 for n = 5), stage 3 elements 5 and 6.
std::int32_t StageOfElement(std::int32_t n, std::int32_t k);

// The passive list in list order from the design state after START's synthesis: low and high
// pass N entries (k = 1..N, letters alternating as the topology and type say); band pass and
// band reject 2N entries, L_k then C_k for k = 1..N.
ElementList PassiveElementValues(const DesignState& s);

// The active list in list order: for k = N down to 1, the non-uniform element of number k,
// then the uniform element of number k (letter = Topologie).
ElementList ActiveElementValues(const DesignState& s);

}  // namespace tombax

// The active cascade built node by node and solved by nodal analysis.

#include "cascade_circuit.h"

#include <cstdint>

#include "listed_elements.h"
#include "nodal_network.h"

namespace tombax {

// Builds the network from the input outwards, each section feeding the next through stage_input,
// and returns the solved value of the node where the last section ends. For highest index 5: a
// first-order section of elements 5, then stages of elements 4 and 3, then of 2 and 1.
std::complex<double> CascadeResponse(const ElementList& list, char druh, double amplification,
                                     double hertz) {
  const double omega = AngularFrequency(hertz);
  // A low pass puts resistors in series and capacitors across; a high pass swaps the two letters.
  const char series_letter = druh == 'H' ? 'C' : 'R';
  const char other_letter = druh == 'H' ? 'R' : 'C';
  const auto series = [&](std::int32_t index) {
    return Admittance(series_letter, ListedValue(list, series_letter, index), omega);
  };
  const auto other = [&](std::int32_t index) {
    return Admittance(other_letter, ListedValue(list, other_letter, index), omega);
  };
  NodalNetwork network;
  std::size_t stage_input = NodalNetwork::Input;
  std::int32_t e = HighestIndex(list);
  // An odd highest index leaves one element pair over, and it goes in front as the first-order
  // section; e then becomes even so the stage loop consumes pairs down to index 1.
  if (e % 2 == 1) {
    const std::size_t node = network.AddNode();
    network.Connect(stage_input, node, series(e));
    network.Connect(node, NodalNetwork::Ground, other(e));
    stage_input = node;
    --e;
  }
  for (; e >= 2; e -= 2) {
    const std::size_t node1 = network.AddNode();
    const std::size_t node2 = network.AddNode();
    const std::size_t output = network.AddNode();
    network.Connect(stage_input, node1, series(e));
    network.Connect(node1, output, other(e));
    network.Connect(node1, node2, series(e - 1));
    network.Connect(node2, NodalNetwork::Ground, other(e - 1));
    // The gain element drives the stage output from node 2; the path from node 1 to the output
    // closes the feedback loop of the stage.
    network.Amplify(node2, output, amplification);
    stage_input = output;
  }
  // After the loop, stage_input holds the output node of the last section built.
  return network.Solve()[stage_input];
}

}  // namespace tombax

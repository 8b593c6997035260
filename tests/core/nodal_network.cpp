// Nodal analysis: Kirchhoff's current law at every free node, the amplifier's equation at
// every driven node, solved for the node voltages.

#include "nodal_network.h"

#include <cassert>
#include <utility>

namespace tombax {
namespace {

// The first two nodes, ground and input, have known voltages; unknown i is node i + 2.
constexpr std::size_t FirstUnknownNode = 2;

}  // namespace

std::size_t NodalNetwork::AddNode() {
  amplifiers_.emplace_back();
  return nodes_++;
}

void NodalNetwork::Connect(std::size_t a, std::size_t b, Complex y) {
  assert(a < nodes_ && b < nodes_);
  branches_.push_back({a, b, y});
}

void NodalNetwork::Amplify(std::size_t input, std::size_t output, double gain) {
  assert(input < nodes_ && output >= FirstUnknownNode && output < nodes_);
  amplifiers_[output] = Amplifier{input, gain};
}

ComplexVector NodalNetwork::Solve() const {
  const std::size_t unknowns = nodes_ - FirstUnknownNode;
  ComplexMatrix m(unknowns, ComplexVector(unknowns));
  ComplexVector rhs(unknowns);
  const auto driven = [this](std::size_t node) { return amplifiers_[node].has_value(); };
  // Adds coefficient y of node `node`'s voltage to the equation of node `row`.
  const auto add = [&](std::size_t row, std::size_t node, Complex y) {
    if (node == Input) {
      rhs[row - FirstUnknownNode] -= y;
    } else if (node != Ground) {
      m[row - FirstUnknownNode][node - FirstUnknownNode] += y;
    }
  };
  for (const Branch& branch : branches_) {
    for (const auto& [from, to] : {std::pair{branch.a, branch.b}, std::pair{branch.b, branch.a}}) {
      if (from >= FirstUnknownNode && !driven(from)) {
        add(from, from, branch.y);
        add(from, to, -branch.y);
      }
    }
  }
  for (std::size_t node = FirstUnknownNode; node < nodes_; ++node) {
    if (driven(node)) {
      add(node, node, 1);
      add(node, amplifiers_[node]->input, -amplifiers_[node]->gain);
    }
  }
  const ComplexVector unknown_voltages = SolveLinear(m, rhs);
  ComplexVector voltages{0, 1};
  voltages.insert(voltages.end(), unknown_voltages.begin(), unknown_voltages.end());
  return voltages;
}

}  // namespace tombax

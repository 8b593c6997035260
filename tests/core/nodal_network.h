#pragma once
// Nodal analysis of a linear circuit of admittances and ideal voltage amplifiers, driven at
// its input node by an ideal source of 1 V.

#include <cstddef>
#include <optional>
#include <vector>

#include "complex_linear_solver.h"

namespace tombax {

class NodalNetwork {
 public:
  static constexpr std::size_t Ground = 0;  // held at 0 V
  static constexpr std::size_t Input = 1;   // held at 1 V by the source

  // A new node; its number.
  std::size_t AddNode();
  // An admittance y between nodes a and b.
  void Connect(std::size_t a, std::size_t b, Complex y);
  // An ideal amplifier: it draws no current at `input` and holds `output` at gain × V(input),
  // whatever current that takes.
  void Amplify(std::size_t input, std::size_t output, double gain);
  // The voltage of every node, indexed by node number.
  ComplexVector Solve() const;

 private:
  struct Branch {
    std::size_t a;
    std::size_t b;
    Complex y;
  };
  struct Amplifier {
    std::size_t input;
    double gain;
  };

  std::size_t nodes_ = 2;
  std::vector<Branch> branches_;
  // amplifiers_[node]: the amplifier that drives the node, if any.
  std::vector<std::optional<Amplifier>> amplifiers_ =
      std::vector<std::optional<Amplifier>>(2);
};

}  // namespace tombax

// Gaussian elimination with partial pivoting over complex numbers.

#include "complex_linear_solver.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace tombax {

// a and b are taken by value, so elimination works on copies. An empty system returns an empty
// vector.
ComplexVector SolveLinear(ComplexMatrix a, ComplexVector b) {
  const std::size_t n = b.size();
  assert(a.size() == n);
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t j = k + 1; j < n; ++j) {
      if (std::abs(a[j][k]) > std::abs(a[pivot][k])) {
        pivot = j;
      }
    }
    // Rows of a and entries of b are swapped together so each equation keeps its right-hand side.
    std::swap(a[k], a[pivot]);
    std::swap(b[k], b[pivot]);
    for (std::size_t j = k + 1; j < n; ++j) {
      const Complex f = a[j][k] / a[k][k];
      for (std::size_t c = k; c < n; ++c) {
        a[j][c] -= f * a[k][c];
      }
      b[j] -= f * b[k];
    }
  }
  ComplexVector x(n);
  // The i-- > 0 test counts from n − 1 down to 0 without the unsigned index wrapping below zero.
  for (std::size_t i = n; i-- > 0;) {
    Complex sum = b[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      sum -= a[i][j] * x[j];
    }
    x[i] = sum / a[i][i];
  }
  return x;
}

}  // namespace tombax

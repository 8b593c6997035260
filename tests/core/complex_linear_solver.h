#pragma once
// A small dense linear solver over complex numbers, for the nodal analysis of the test
// circuits.

#include <complex>
#include <vector>

namespace tombax {

using Complex = std::complex<double>;
using ComplexVector = std::vector<Complex>;
// Row-major square matrix: rows[i][j] is the coefficient of unknown j in equation i.
using ComplexMatrix = std::vector<ComplexVector>;

// Solves a·x = b by Gaussian elimination with partial pivoting (the largest magnitude in the
// column). A singular matrix gives values that are not finite.
ComplexVector SolveLinear(ComplexMatrix a, ComplexVector b);

}  // namespace tombax

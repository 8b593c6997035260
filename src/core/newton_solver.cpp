// Damped Newton iteration on the cascade residuals.

#include "core/newton_solver.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "core/cascade_model.h"

namespace tombax {
namespace {

// The Newton system holds rows and columns 1..N+1 of a 15 by 15 Matice.
constexpr bool IsSystemSize(std::int32_t n) { return n >= 1 && n <= 13; }

// Jacobian by forward differences into columns 1..n, the residuals F into column n + 1.
void FormNewtonSystem(DesignState& s, std::int32_t n) {
  // Every column of row r starts as the current residual F_r; columns 1..n become difference
  // quotients, and column n+1 keeps F as the right-hand side, so Koef_Kaskady must hold the
  // residuals of the current X_Akt on entry.
  Matice& m = s.Soustava;
  const Vektor& f = s.Koef_Kaskady;
  for (std::int32_t r = 1; r <= n; ++r) {
    for (std::int32_t c = 1; c <= n + 1; ++c) {
      m[r][c] = f[r];
    }
  }
  for (std::int32_t u = 1; u <= n; ++u) {
    const double kept = s.X_Akt[u];
    double h = std::fabs(kept) * s.Krok_Derivace;
    // The negated test also replaces a NaN step; an unknown of 0 gives h = 0 and so the step 1e-6.
    if (!(h >= SmallestDifferenceStep)) {
      h = SmallestDifferenceStep;
    }
    s.X_Akt[u] = kept + h;
    // The quotient below reads f after this call, so it relies on Spocti_Kaskadu refreshing
    // Koef_Kaskady; X_Akt[u] is restored at once, yet Koef_Kaskady keeps the residuals of the last
    // perturbed point.
    Spocti_Kaskadu(s, s.R_Zdroj);
    s.X_Akt[u] = kept;
    for (std::int32_t r = 1; r <= n; ++r) {
      m[r][u] = (f[r] - m[r][u]) / h;
    }
  }
}

// Largest |d_r / x_r|; infinite when an unknown is zero or anything is not finite.
double LargestRelativeChange(const DesignState& s, std::int32_t n) {
  double largest = 0;
  for (std::int32_t r = 1; r <= n; ++r) {
    const double x = s.X_Akt[r];
    const double t = std::fabs(s.Soustava[r][n + 1] / x);
    if (!std::isfinite(t) || !std::isfinite(x)) {
      return std::numeric_limits<double>::infinity();
    }
    if (t > largest) {
      largest = t;
    }
  }
  return largest;
}

}  // namespace

void Newton_Krok(DesignState& s, double& Zmena) {
  const std::int32_t n = s.Stupen;
  assert(IsSystemSize(n));
  FormNewtonSystem(s, n);
  Eliminace(s, n);
  Zmena = LargestRelativeChange(s, n);
  const double step_limit = std::fabs(s.Max_Krok);
  s.Tlumeni = 1;
  // Example: Zmena 0.5 with Max_Krok 0.2 gives Tlumeni 0.4, so the unknown that changed most moves
  // by 0.2 of itself; an infinite Zmena gives Tlumeni 0 and leaves X_Akt unchanged.
  if (Zmena > step_limit) {
    s.Tlumeni = step_limit / Zmena;
  }
  for (std::int32_t r = 1; r <= n; ++r) {
    s.X_Akt[r] = s.X_Akt[r] - s.Tlumeni * s.Soustava[r][n + 1];
  }
  s.Pocet_Iteraci = s.Pocet_Iteraci + 1;
  // The next step's system starts from these residuals of the updated unknowns.
  Spocti_Kaskadu(s, s.R_Zdroj);
}

void Eliminace(DesignState& s, std::int32_t n) {
  assert(IsSystemSize(n));
  Matice& m = s.Soustava;
  const std::int32_t right = n + 1;
  s.Singularni = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    double largest = 0;
    std::int32_t p = k;
    for (std::int32_t j = k; j <= n; ++j) {
      if (std::fabs(m[j][k]) > largest) {
        largest = std::fabs(m[j][k]);
        p = j;
      }
    }
    if (largest <= SingularPivot) {
      s.Singularni = 1;
      return;
    }
    const double pivot = m[p][k];
    if (p != k) {
      for (std::int32_t c = 1; c <= right; ++c) {
        std::swap(m[k][c], m[p][c]);
      }
    }
    for (std::int32_t c = 1; c <= right; ++c) {
      m[k][c] = m[k][c] / pivot;
    }
    for (std::int32_t j = k + 1; j <= n; ++j) {
      const double f = m[j][k];
      for (std::int32_t c = k; c <= right; ++c) {
        m[j][c] = m[j][c] - m[k][c] * f;
      }
    }
  }
  // Each pivot row was divided by its pivot, so the diagonal is 1 and back substitution needs no
  // division.
  for (std::int32_t i = n - 1; i >= 1; --i) {
    for (std::int32_t j = i + 1; j <= n; ++j) {
      m[i][right] = m[i][right] - m[i][j] * m[j][right];
    }
  }
}

bool ShouldStopIteration(const DesignState& s) {
  return s.Pocet_Iteraci > NewtonStepLimit || s.Max_Zmena <= s.Presnost || s.Singularni != 0 ||
         !std::isfinite(s.Max_Zmena);
}

bool LacksSolution(const DesignState& s) {
  return s.Pocet_Iteraci > NewtonStepLimit || s.Singularni != 0 ||
         !std::isfinite(s.Max_Zmena);
}

void RunNewtonIteration(DesignState& s) {
  // The loop runs at least one step, and with the limit tested as more than 100 it stops after
  // step 101 at the latest.
  s.Pocet_Iteraci = 0;
  do {
    Newton_Krok(s, s.Max_Zmena);
  } while (!ShouldStopIteration(s));
  s.Bez_Reseni = LacksSolution(s) ? 1 : 0;
}

}  // namespace tombax

// Trial synthesis of every passive order of checked tolerance values, looking for values that are
// not finite.

#include "core/finite_design.h"

#include <cmath>
#include <cstdint>

#include "core/prototypes.h"

namespace tombax {
namespace {

constexpr std::int32_t LowestOrder = 2;

// The passive ladder of order n: prototype values g1..gN and the load resistance.
bool PassiveIsFinite(DesignState trial, std::int32_t n) {
  trial.Stupen = n;
  if (trial.Aprox == 'B') Butterworth_g(trial);
  if (trial.Aprox == 'C') Cebysev_g(trial);
  Pasivni_R(trial, trial.Topologie == 'P');
  for (std::int32_t k = 1; k <= n; ++k) {
    if (!std::isfinite(trial.Prototyp[static_cast<std::size_t>(k)])) return false;
  }
  return std::isfinite(trial.R_Zatez) && trial.R_Zatez > 0;
}

}  // namespace

bool DesignIsFinite(const DesignState& checked) {
  if (checked.Typ == 'A') return true;
  for (std::int32_t n = LowestOrder; n <= checked.Max_Stupen; ++n) {
    if (!PassiveIsFinite(checked, n)) return false;
  }
  return true;
}

}  // namespace tombax

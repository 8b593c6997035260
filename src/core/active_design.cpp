// The active design: uniform values, amplification, target polynomial and Newton solution.

#include "core/active_design.h"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "core/active_target.h"
#include "core/cascade_model.h"
#include "core/active_value_range.h"
#include "core/newton_solver.h"

namespace tombax {
namespace {

constexpr double LowestAmplification = 2;
constexpr double HighestAmplification = 100;

// A uniform value is first scaled as MΩ (× 1e6) or µF (× 1e-6); in the kHz and MHz modes,
// whose units are kΩ and nF, it is then divided by 1000.
constexpr double MegaOhm = 1e6;
constexpr double MicroFarad = 1e-6;
constexpr double KiloPerMega = 1000;

// Limits the amplification to 2..100 into R_Zdroj; a value that is no number counts as low.
AmplificationLimit LimitAmplification(DesignState& s, double zesil) {
  s.R_Zdroj = zesil;
  if (!(s.R_Zdroj >= LowestAmplification)) {
    s.R_Zdroj = LowestAmplification;
    return AmplificationLimit::RaisedTo2;
  }
  if (s.R_Zdroj > HighestAmplification) {
    s.R_Zdroj = HighestAmplification;
    return AmplificationLimit::LoweredTo100;
  }
  return AmplificationLimit::Within;
}

bool IsPositiveFinite(double value) { return value > 0 && std::isfinite(value); }

// Marks each uniform value that the stages use (value 1 always, value 2 from two stages on,
// value 3 with three) and that is not a positive finite number; true when any is marked.
bool RefuseUniformValues(std::int32_t stages, const ActiveInputs& inputs,
                         std::array<bool, 3>& refused) {
  const std::array<double, 3> values{inputs.hodn1, inputs.hodn2, inputs.hodn3};
  bool any = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool used = static_cast<std::int32_t>(i) < stages;
    refused[i] = used && !IsPositiveFinite(values[i]);
    any = any || refused[i];
  }
  return any;
}

// Marks value 1 when R_Zatez, and the value of stage 2 or 3 when its ratio Stejne_Hodnoty,
// has become 0 or infinite once scaled to ohms or farads and inverted for a high pass (an
// entry so small or large that it leaves the range of doubles); true when any is marked.
// The element values would divide by them.
bool RefuseScaledValues(const DesignState& s, std::array<bool, 3>& refused) {
  refused[0] = !IsPositiveFinite(s.R_Zatez);
  bool any = refused[0];
  for (std::int32_t stage = 2; stage <= s.Pocet_OZ; ++stage) {
    const bool ratio_refused = !IsPositiveFinite(s.Stejne_Hodnoty[stage]);
    refused[static_cast<std::size_t>(stage - 1)] = ratio_refused;
    any = any || ratio_refused;
  }
  return any;
}

// R_Zatez and the stage ratios Stejne_Hodnoty[1..Pocet_OZ] from the uniform values.
void SetUniformValues(DesignState& s, const ActiveInputs& inputs) {
  const double unit_factor = s.Topologie == 'R' ? MegaOhm : MicroFarad;
  if (s.Pocet_OZ > 1) {
    s.Stejne_Hodnoty[3] = inputs.hodn3;
    s.Stejne_Hodnoty[2] = inputs.hodn2;
  }
  const double u = inputs.hodn1;
  s.R_Zatez = u;
  s.Stejne_Hodnoty[1] = u;
  for (std::int32_t stage = 1; stage <= s.Pocet_OZ; ++stage) {
    s.Stejne_Hodnoty[stage] = s.Stejne_Hodnoty[stage] / u;
  }
  s.R_Zatez = unit_factor * s.R_Zatez;
}

// High pass: the uniform value and the ratios enter the model inverted.
void InvertForHighPass(DesignState& s) {
  s.R_Zatez = 1 / s.R_Zatez;
  for (std::int32_t stage = 1; stage <= s.Pocet_OZ; ++stage) {
    s.Stejne_Hodnoty[stage] = 1 / s.Stejne_Hodnoty[stage];
  }
}

}  // namespace

ActiveResult Vypocet_Akt(DesignState& s, const ActiveInputs& inputs) {
  const std::int32_t n = s.Stupen;
  assert(n >= 2 && n <= 6 && s.Pocet_OZ >= 1 && s.Pocet_OZ <= 3);
  s.Max_Krok = 0.5;        // no unknown moves by more than half its value in one step
  s.Presnost = 1e-8;       // converged when no unknown changes by more than this fraction
  s.Krok_Derivace = 0.02;  // relative step of the difference quotients
  s.Topologie = inputs.uniform_c_checked ? 'C' : 'R';
  if (inputs.uniform_r_checked) {
    s.Topologie = 'R';
  }
  ActiveResult result;
  result.amplification = LimitAmplification(s, inputs.zesil);
  if (RefuseUniformValues(s.Pocet_OZ, inputs, result.uniform_refused)) {
    s.Bez_Reseni = 1;
    return result;
  }
  SetUniformValues(s, inputs);
  Napln_Matici(s.Soustava, static_cast<std::uint8_t>(2 * n), 0);
  Napln_Vektor(s.X_Akt, static_cast<std::uint8_t>(n), 1.0);
  if (s.Jednotka_C == "nF") {
    s.R_Zatez = s.R_Zatez / KiloPerMega;
  }
  if (s.Druh == 'H') {
    InvertForHighPass(s);
  }
  if (RefuseScaledValues(s, result.uniform_refused)) {
    s.Bez_Reseni = 1;
    return result;
  }
  Poly_Akt(s, s.Sigma, s.Bmax_Zadane);
  Polynom_Jmen(s, s.Sigma, n);
  // The first step takes the residuals at x = (1, …, 1) as its right side and as the base of
  // its difference quotients, while the unknowns start at 0.5, 1.5, …, N − 0.5.
  Spocti_Kaskadu(s, s.R_Zdroj);
  for (std::int32_t k = 1; k <= n; ++k) {
    s.X_Akt[k] = k - 0.5;
  }
  RunNewtonIteration(s);
  if (s.Bez_Reseni == 0 && ListedValuesOutOfRange(s, result.uniform_refused)) {
    s.Bez_Reseni = 1;
  }
  return result;
}

}  // namespace tombax

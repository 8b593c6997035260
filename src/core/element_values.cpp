// The element values of the passive and the active list: the prototype or the solved
// normalised values scaled with the resistances, the band edges and the frequency unit.

#include "core/element_values.h"

#include <cassert>
#include <string>
#include <utility>

#include "core/math_routines.h"

namespace tombax {
namespace {

// Largest index of a Vektor: the prototype and the solved values are read at 1..N.
constexpr std::int32_t LastIndex = 14;

// Hertz per stored frequency unit of a passive design (a clean check stores the number
// entered times 1000): "MHz" 1000, "kHz" 1, "Hz" 0.001, tested in that order.
double PassiveUnitMultiplier(const std::string& unit) {
  if (unit == "MHz") {
    return 1000;
  }
  if (unit == "kHz") {
    return 1;
  }
  return 0.001;
}

// Hertz per stored frequency unit of an active design, which knows only "kHz" and "Hz".
double ActiveUnitMultiplier(const std::string& unit) { return unit == "kHz" ? 1 : 0.001; }

// Low and high pass, R = R_Zdroj, ω = 2π·m·F_Mezni: the inductor scale R/ω and the capacitor
// scale 1/(Rω) alternate from arm to arm. Element k is g_k × scale (low pass) or scale / g_k
// (high pass); the Pi low pass and the T high pass begin with a capacitor.
ElementList LowOrHighPassValues(const DesignState& s, double m) {
  const double r = s.R_Zdroj;
  const double omega = 2 * m * Pi * s.F_Mezni;
  double scale = r / omega;
  double other_scale = 1 / r / omega;
  char letter = 'L';
  const bool high_pass = s.Druh == 'H';
  if ((s.Topologie == 'P' && s.Druh == 'D') || (s.Topologie == 'T' && high_pass)) {
    letter = 'C';
    Prohod(scale, other_scale);
  }
  ElementList list;
  for (std::int32_t k = 1; k <= s.Stupen; ++k) {
    const double g = s.Prototyp[k];
    list.push_back({letter, k, high_pass ? scale / g : g * scale});
    Prohod(scale, other_scale);
    letter = letter == 'C' ? 'L' : 'C';
  }
  return list;
}

// Inductance and capacitance of one arm of a band filter.
struct ArmValues {
  double l;
  double c;
};

// One arm of a band filter from its prototype value g, the source resistance r, the angular
// bandwidth d and the squared angular centre frequency w02 (rad/s and rad²/s²).
using ArmFormula = ArmValues (*)(bool series, double g, double r, double d, double w02);

// Band pass: a series arm is L and C in series, a shunt arm L and C in parallel to ground.
ArmValues BandPassArm(bool series, double g, double r, double d, double w02) {
  if (series) {
    return {g * r / d, d / (g * r * w02)};
  }
  return {r * d / (g * w02), g / (r * d)};
}

// Band reject: a series arm is L and C in parallel, a shunt arm L and C in series to ground.
ArmValues BandRejectArm(bool series, double g, double r, double d, double w02) {
  if (series) {
    return {g * r * d / w02, 1 / (g * r * d)};
  }
  return {r / (d * g), g * d / (r * w02)};
}

// Band pass and band reject, W = 2π·m: ω0² = F0_Kvadrat·W², D = W·Sirka_Pasma. Arm k is a
// series arm for odd k in the T ladder and for even k in the Pi ladder; L_k then C_k.
ElementList BandValues(const DesignState& s, double m, ArmFormula arm) {
  const double w = 2 * m * Pi;
  const double w02 = s.F0_Kvadrat * w * w;
  const double d = w * s.Sirka_Pasma;
  ElementList list;
  for (std::int32_t k = 1; k <= s.Stupen; ++k) {
    const bool odd = k % 2 == 1;
    const bool series = (s.Topologie == 'T' && odd) || (s.Topologie == 'P' && !odd);
    const ArmValues values = arm(series, s.Prototyp[k], s.R_Zdroj, d, w02);
    list.push_back({'L', k, values.l});
    list.push_back({'C', k, values.c});
  }
  return list;
}

}  // namespace

void Prohod(double& a, double& b) { std::swap(a, b); }

std::int32_t StageOfElement(std::int32_t n, std::int32_t k) {
  if (k <= 2 || n == 3) {
    return 1;
  }
  if (k <= 4 || n == 5) {
    return 2;
  }
  return 3;
}

ElementList PassiveElementValues(const DesignState& s) {
  assert(s.Stupen <= LastIndex);
  const double m = PassiveUnitMultiplier(s.Jednotka_f);
  switch (s.Druh) {
    case 'D':
    case 'H':
      return LowOrHighPassValues(s, m);
    case 'P':
      return BandValues(s, m, BandPassArm);
    case 'Z':
      return BandValues(s, m, BandRejectArm);
    default:
      return {};
  }
}

// With U = R_Zatez (the first uniform value, inverted for a high pass) and ω = 2π·m·F_Mezni:
// the non-uniform element k is x_k / U / ω (low pass) or U / x_k / ω (high pass); the
// uniform element k is U times its stage's ratio Stejne_Hodnoty[stage] (inverted again for a
// high pass), which is the value entered for that stage.
ElementList ActiveElementValues(const DesignState& s) {
  const std::int32_t n = s.Stupen;
  assert(n >= 2 && n <= 6);
  const double omega = 2 * ActiveUnitMultiplier(s.Jednotka_f) * Pi * s.F_Mezni;
  const double u_first = s.R_Zatez;
  const bool high_pass = s.Druh == 'H';
  const char letter = s.Topologie == 'R' ? 'C' : 'R';
  ElementList list;
  for (std::int32_t k = n; k >= 1; --k) {
    const double x = s.X_Akt[k];
    list.push_back({letter, k, high_pass ? u_first / x / omega : x / u_first / omega});
    const std::int32_t stage = StageOfElement(n, k);
    double u = u_first * (stage == 1 ? 1 : s.Stejne_Hodnoty[stage]);
    if (high_pass) {
      u = 1 / u;
    }
    list.push_back({s.Topologie, k, u});
  }
  return list;
}

}  // namespace tombax

// The range check of a solved active design's listed element values.

#include "core/active_value_range.h"

#include <cmath>
#include <cstddef>

#include "core/element_values.h"

namespace tombax {
namespace {

bool IsFiniteNonZero(double value) { return value != 0 && std::isfinite(value); }

}  // namespace

bool ListedValuesOutOfRange(const DesignState& s, std::array<bool, 3>& blame) {
  const bool high_pass = s.Druh == 'H';
  bool out_of_range = false;
  for (const ElementValue& element : ActiveElementValues(s)) {
    const std::size_t stage = static_cast<std::size_t>(StageOfElement(s.Stupen, element.index));
    if (element.letter == s.Topologie) {
      if (element.value > 0 && std::isfinite(element.value)) continue;
      blame[stage - 1] = true;
      out_of_range = true;
      continue;
    }
    const double x = s.X_Akt[element.index];
    if (!IsFiniteNonZero(x) || IsFiniteNonZero(element.value)) continue;
    // The list divides by the cutoff last. Without it the value depends on the unknown, whose
    // size in a later stage follows that stage's uniform value, and on value 1.
    const double without_cutoff = high_pass ? s.R_Zatez / x : x / s.R_Zatez;
    if (!IsFiniteNonZero(without_cutoff)) blame[stage - 1] = true;
    out_of_range = true;
  }
  return out_of_range;
}

}  // namespace tombax

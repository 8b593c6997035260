// The right-hand limit of the schematic drawings.

#include "designer/schematic_extent.h"

#include "designer/form1.h"

namespace tombax::designer {

bool IsOutOfSight(int x) {
  constexpr int kWidestReachLeft = 40;
  return x >= Form1->Image1.Canvas().Width() + kWidestReachLeft;
}

}  // namespace tombax::designer

#pragma once
// Where a schematic drawn from left to right stops showing in the picture.

namespace tombax::designer {

// Whether nothing more of a ladder or cascade can show once its cursor has reached x: no cell
// or stage drawn from its cursor reaches more than 40 pixels to the left of it (the farthest is
// the label of a band-pass shunt inductor, 32 pixels left of its node). The drawers stop there,
// so an order or stage count far beyond the usual still ends at once.
bool IsOutOfSight(int x);

}  // namespace tombax::designer

#pragma once
// The schematics of the active filters: a chain of second-order op-amp stages from (x0, y0) to
// the right, with a first-order section in front of them for an odd order.

namespace tombax::designer {

// Each drawer labels the elements from index Design.Stupen downwards, two per stage and one for
// the first-order section, and numbers the amplifiers from Design.Pocet_OZ downwards; n is the
// order being drawn and stages the number of amplifier stages. At least one stage is drawn,
// whatever the count. Moves the drawing cursor Design.Kurzor_X/Kurzor_Y; ends with the output
// node's dot and a 20-pixel output lead, so the brush is left black; the caller sets the pen.

// Low pass: resistors in the signal path, capacitors to ground and in the feedback path.
void Schema_Akt_DP(int stages, int n, int x0, int y0);
// High pass: capacitors in the signal path, resistors to ground and in the feedback path.
void Schema_Akt_HP(int stages, int n, int x0, int y0);

}  // namespace tombax::designer

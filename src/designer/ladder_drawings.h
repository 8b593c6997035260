#pragma once
// The schematics of the passive LC ladders: one drawer per filter type, each in the Pi or the T
// form, drawn from the source at (x0, y0) along the main line to the load on the right.

namespace tombax::designer {

// Each drawer reads the order from Design.Stupen and the form from Design.Topologie ('T' the T
// form, anything else the Pi form), moves the drawing cursor Design.Kurzor_X/Kurzor_Y and labels
// arm k with index k. The Pi form starts with a shunt arm, the T form with a series arm; a
// drawing that ends with a shunt arm gives it an output lead. The caller sets the pen; the
// brush is left black after a final junction dot and white otherwise.

// Low pass: series inductors, shunt capacitors; cells of 60 pixels.
void Schema_DP(int x0, int y0);
// High pass: series capacitors, shunt inductors; cells of 60 pixels.
void Schema_HP(int x0, int y0);
// Band pass: series inductor and capacitor in the main line, shunt inductor and capacitor in
// parallel; cells of 80 pixels.
void Schema_PP(int x0, int y0);
// Band reject: series tanks with the inductor on a rail 20 pixels above the main line, shunt
// inductor and capacitor in series to ground; cells of 70 pixels.
void Schema_PZ(int x0, int y0);

}  // namespace tombax::designer

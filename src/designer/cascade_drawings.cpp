// The active cascade schematics: low and high pass differ only in which element lies in the
// signal path and which to ground and in the feedback path.

#include "designer/cascade_drawings.h"

#include <cstdint>

#include "designer/form1.h"
#include "designer/schematic_extent.h"
#include "designer/schematic_symbols.h"
#include "designer/unit.h"

namespace tombax::designer {
namespace {

// An element symbol: draws element n from terminal (x, y) and returns its far terminal.
using Symbol = int (*)(int n, int x, int y);

struct CascadeElements {
  Symbol series;  // horizontal, in the signal path
  Symbol shunt;   // vertical, to ground and in the feedback path
};

// Element e in the signal path from `from`, the dot at its end and element e from there down to
// its ground bar; the cursor ends at that node.
void SeriesAndShunt(const CascadeElements& elements, int e, int from, int y0) {
  std::int32_t& x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  x = elements.series(e, from, y0);
  Uzel(x, y0);
  y = elements.shunt(e, x, y0);
  Zem(x, y);
}

void DrawCascade(const CascadeElements& elements, int stages, int n, int x0, int y0) {
  ui::TCanvas& canvas = Form1->Image1.Canvas();
  std::int32_t& x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  std::int32_t amplifier = Design.Pocet_OZ;
  std::int32_t e = Design.Stupen;  // index of the next element pair
  std::int32_t rest = n;           // order still to draw
  std::int32_t a = x0;             // where the current section starts
  std::int32_t drawn = 0;
  y = y0;
  do {
    // An odd order starts with a first-order section.
    if (rest == 3 || rest == 5) {
      SeriesAndShunt(elements, e, a, y0);
      a = x;
      e -= 1;
      rest -= 1;
    }
    x = elements.series(e, a, y0);
    Uzel(x, y0);
    // The feedback element hangs from the feedback wire 50 pixels above the signal line; one
    // shorter than that (the capacitor) is joined to the line by a wire.
    y = elements.shunt(e, x, y0 - 50);
    if (y < y0) canvas.Line(x, y, x, y0);
    y = y0;
    e -= 1;
    SeriesAndShunt(elements, e, x, y0);
    x = Zesilovac(amplifier, x, y0);
    canvas.Line(a + 50, y0 - 50, x, y0 - 50);
    canvas.Line(x, y0 - 50, x, y0);
    a = x;
    Uzel(a, y0);
    y = y0;
    e -= 1;
    amplifier -= 1;
    rest -= 2;
    drawn += 1;
  } while (drawn < stages && !IsOutOfSight(a));
  canvas.Line(x, y0, x + 20, y0);
}

}  // namespace

void Schema_Akt_DP(int stages, int n, int x0, int y0) {
  DrawCascade({Odpor_Vod, Kond_Svis}, stages, n, x0, y0);
}

void Schema_Akt_HP(int stages, int n, int x0, int y0) {
  DrawCascade({Kond_Vod, Odpor_Svis}, stages, n, x0, y0);
}

}  // namespace tombax::designer

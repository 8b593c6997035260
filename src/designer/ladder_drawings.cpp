// The passive ladder schematics: a start that depends on the form, then one cell per pair of
// arms (a shunt arm at the node, the next series arm right of it) and, when the order asks for
// it, a last shunt arm with the output lead.

#include "designer/ladder_drawings.h"

#include <cstdint>

#include "designer/form1.h"
#include "designer/schematic_extent.h"
#include "designer/schematic_symbols.h"
#include "designer/unit.h"

namespace tombax::designer {
namespace {

// An element symbol: draws element n from terminal (x, y) and returns its far terminal.
using Symbol = int (*)(int n, int x, int y);

ui::TCanvas& Picture() { return Form1->Image1.Canvas(); }

bool IsTForm() { return Design.Topologie == 'T'; }

// Low and high pass, series arm k from the cursor: the element and a 10-pixel wire behind it.
void SeriesElement(Symbol element, int k) {
  std::int32_t& x = Design.Kurzor_X;
  const std::int32_t y = Design.Kurzor_Y;
  x = element(k, x, y);
  Picture().Line(x, y, x + 10, y);
  x += 10;
}

// Low and high pass, shunt arm k at the cursor's node: the element down from the main line and a
// 10-pixel wire to its ground bar.
void ShuntElement(Symbol element, int k) {
  const std::int32_t x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  y = element(k, x, y);
  Picture().Line(x, y, x, y + 10);
  y += 10;
  Zem(x, y);
}

// Low and high pass: the series element on the main line, the shunt element to ground.
void DrawSimpleLadder(Symbol series, Symbol shunt, int x0, int y0) {
  std::int32_t& x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  const std::int32_t order = Design.Stupen;
  std::int32_t k = 1;
  y = y0;
  if (IsTForm()) {
    Picture().Line(x0, y0, x0 + 10, y0);
    x = x0 + 10;
    SeriesElement(series, 1);
    k = 2;
  } else {
    Picture().Line(x0, y0, x0 + 40, y0);
    x = x0 + 40;
  }
  while (k < order && !IsOutOfSight(x)) {
    Uzel(x, y);
    ShuntElement(shunt, k);
    y = y0;
    SeriesElement(series, k + 1);
    k += 2;
  }
  if (k == order) {
    Uzel(x, y);
    Picture().Line(x, y, x + 30, y);
    ShuntElement(shunt, order);
  }
}

// Band pass, series arm k from the cursor: the inductor, then the capacitor starting 10 pixels
// before its end; the next node lies 10 pixels before the capacitor's end.
void SeriesResonator(int k, int y0) {
  std::int32_t& x = Design.Kurzor_X;
  x = Civka_Vod(k, x, y0);
  x = Kond_Vod(k, x - 10, y0) - 10;
}

// Band pass, shunt arm k at the cursor's node: a wire down to a bar 30 pixels wide, the inductor
// hanging from its left end and the capacitor 5 pixels below its right end, each to its own
// ground. The last arm draws the dot at the bar's middle before the inductor and the 40-pixel
// output lead after it.
void ParallelResonator(int k, int y0, bool last) {
  ui::TCanvas& canvas = Picture();
  const std::int32_t x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  Uzel(x, y);
  canvas.Line(x, y, x, y + 30);
  y += 30;
  canvas.Line(x - 15, y, x + 15, y);
  if (last) Uzel(x, y);
  Civka_Svis(k, x - 15, y);
  if (last) {
    canvas.Line(x, y0, x + 40, y0);
  } else {
    Uzel(x, y);
  }
  canvas.Line(x + 15, y, x + 15, y + 5);
  y = Kond_Svis(k, x + 15, y + 5);
  canvas.Line(x + 15, y, x + 15, y + 5);
  y += 5;
  Zem(x - 15, y);
  Zem(x + 15, y);
}

// Band reject, series arm k from the cursor: the inductor on the rail and the capacitor on the
// main line, joined by vertical wires at both ends; the cursor moves to the tank's right-hand
// join, with the main line going on 10 pixels past it.
void Tank(int k, int rail, int y0) {
  ui::TCanvas& canvas = Picture();
  std::int32_t& x = Design.Kurzor_X;
  Civka_Vod(k, x, rail);
  x = Kond_Vod(k, x, y0);
  canvas.Line(x, rail, x + 10, rail);
  canvas.Line(x, y0, x + 20, y0);
  x += 10;
  canvas.Line(x, rail, x, y0);
}

// Band reject, shunt arm k at the cursor's node: the inductor down from the main line and the
// capacitor on its output wire, to ground.
void SeriesResonatorToGround(int k) {
  const std::int32_t x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  y = Civka_Svis(k, x, y) - 10;
  y = Kond_Svis(k, x, y);
  Zem(x, y);
}

}  // namespace

void Schema_DP(int x0, int y0) { DrawSimpleLadder(Civka_Vod, Kond_Svis, x0, y0); }

void Schema_HP(int x0, int y0) { DrawSimpleLadder(Kond_Vod, Civka_Svis, x0, y0); }

void Schema_PP(int x0, int y0) {
  std::int32_t& x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  const std::int32_t order = Design.Stupen;
  std::int32_t k = 1;
  y = y0;
  if (IsTForm()) {
    x = x0;
    SeriesResonator(1, y0);
    k = 2;
  } else {
    Picture().Line(x0, y0, x0 + 40, y0);
    x = x0 + 40;
  }
  while (k < order && !IsOutOfSight(x)) {
    ParallelResonator(k, y0, false);
    SeriesResonator(k + 1, y0);
    y = y0;
    k += 2;
  }
  if (k == order) ParallelResonator(order, y0, true);
}

// Where the rail and the main line meet at a node, the tank's right-hand join and the shunt
// arm's wire up to the rail lie on the same pixels. A dot on the rail marks a node where the
// rail goes on to another tank.
void Schema_PZ(int x0, int y0) {
  ui::TCanvas& canvas = Picture();
  std::int32_t& x = Design.Kurzor_X;
  std::int32_t& y = Design.Kurzor_Y;
  const std::int32_t order = Design.Stupen;
  const int rail = y0 - 20;
  std::int32_t k = 1;
  y = y0;
  x = x0 + 10;
  if (IsTForm()) {
    canvas.Line(x0, y0, x, y0);
    Uzel(x, y0);
    canvas.Line(x, rail, x, y0);
    Tank(1, rail, y0);
    k = 2;
    if (k < order) Uzel(x, rail);
  } else {
    canvas.Line(x0, y0, x0 + 50, y0);
    x = x0 + 40;
  }
  while (k < order && !IsOutOfSight(x)) {
    Uzel(x, y);
    canvas.Line(x, y, x, rail);
    SeriesResonatorToGround(k);
    y = y0;
    canvas.Line(x, rail, x + 10, rail);
    x += 10;
    Tank(k + 1, rail, y0);
    k += 2;
    if (k < order) Uzel(x, rail);
  }
  if (k == order) {
    Uzel(x, y);
    canvas.Line(x, y, x + 30, y);
    SeriesResonatorToGround(order);
  } else {
    Uzel(x, y);
  }
}

}  // namespace tombax::designer

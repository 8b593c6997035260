// The schematic symbols: each is a fixed sequence of lines, arcs, boxes and labels around its
// terminal on the picture's canvas.

#include "designer/schematic_symbols.h"

#include <string>

#include "designer/form1.h"

namespace tombax::designer {
namespace {

ui::TCanvas& Picture() { return Form1->Image1.Canvas(); }

// The picture's canvas with the white brush every element symbol starts with.
ui::TCanvas& WhiteBrushPicture() {
  ui::TCanvas& canvas = Picture();
  canvas.Brush.Color = ui::clWhite;
  return canvas;
}

std::string Label(const char* letter, int n) { return letter + std::to_string(n); }

}  // namespace

void Uzel(int x, int y) {
  ui::TCanvas& canvas = Picture();
  canvas.Brush.Color = ui::clBlack;
  canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
}

void Zem(int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Pen.Width = 3;
  canvas.Line(x - 9, y, x + 9, y);
  canvas.Pen.Width = 1;
}

int Civka_Vod(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x + 10, y);
  // Hump i: the upper half of the box (x+10+10i, y-5)-(x+20+10i, y+6), from its right end on
  // the wire counter-clockwise to its left end.
  for (int i = 0; i < 3; ++i) {
    const int left = x + 10 + 10 * i;
    canvas.Arc(left, y - 5, left + 10, y + 6, left + 10, y, left, y);
  }
  canvas.Line(x + 40, y, x + 50, y);
  canvas.TextOut(x + 18, y - 20, Label("L", n));
  return x + 50;
}

int Civka_Svis(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x, y + 10);
  // Hump i: the right half of the box (x-5, y+10+10i)-(x+5, y+20+10i), from its bottom on the
  // wire counter-clockwise to its top.
  for (int i = 0; i < 3; ++i) {
    const int top = y + 10 + 10 * i;
    canvas.Arc(x - 5, top, x + 5, top + 10, x, top + 10, x, top);
  }
  canvas.Line(x, y + 40, x, y + 50);
  canvas.TextOut(x - 17, y + 20, Label("L", n));
  return y + 50;
}

int Kond_Vod(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x + 20, y);
  for (int i = 0; i < 4; ++i) canvas.Line(x + 20 + i, y - 7, x + 20 + i, y + 7);
  for (int i = 0; i < 4; ++i) canvas.Line(x + 30 - i, y - 7, x + 30 - i, y + 7);
  canvas.Line(x + 30, y, x + 50, y);
  canvas.TextOut(x + 18, y - 20, Label("C", n));
  return x + 50;
}

int Kond_Svis(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x, y + 15);
  for (int i = 0; i < 4; ++i) canvas.Line(x - 7, y + 15 + i, x + 7, y + 15 + i);
  for (int i = 0; i < 4; ++i) canvas.Line(x - 7, y + 25 - i, x + 7, y + 25 - i);
  canvas.Line(x, y + 25, x, y + 40);
  canvas.TextOut(x - 17, y + 27, Label("C", n));
  return y + 40;
}

int Odpor_Vod(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x + 10, y);
  canvas.Rectangle(x + 10, y - 5, x + 40, y + 5);
  canvas.Line(x + 40, y, x + 50, y);
  canvas.TextOut(x + 18, y + 5, Label("R", n));
  return x + 50;
}

int Odpor_Svis(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x, y + 10);
  canvas.Rectangle(x - 5, y + 10, x + 5, y + 40);
  canvas.Line(x, y + 40, x, y + 50);
  canvas.TextOut(x - 22, y + 10, Label("R", n));
  return y + 50;
}

int Zesilovac(int n, int x, int y) {
  ui::TCanvas& canvas = WhiteBrushPicture();
  canvas.Line(x, y, x + 15, y);
  canvas.Line(x + 15, y - 20, x + 45, y);
  canvas.Line(x + 15, y + 20, x + 45, y);
  canvas.Line(x + 15, y - 20, x + 15, y + 20);
  canvas.Line(x + 45, y, x + 60, y);
  canvas.TextOut(x + 17, y - 8, "+A");
  canvas.TextOut(x + 10, y - 45, "[" + std::to_string(n) + "]");
  return x + 60;
}

}  // namespace tombax::designer

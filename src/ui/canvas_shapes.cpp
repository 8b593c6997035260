// Rectangles, ellipses and arcs: crisp fills and outlines placed on the exact pixels of their
// box, as a classic raster canvas draws them.

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "ui/canvas.h"
#include "ui/canvas_cairo.h"

namespace tombax::ui {
namespace {

constexpr double kFullTurn = 6.283185307179586;  // 2 pi radians

// A box between two corners given in either order: pixels left..right-1, top..bottom-1.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
  bool Empty() const { return left == right || top == bottom; }
  // Sizes in double precision: the full int range of corners must not overflow.
  double Width() const { return static_cast<double>(right) - left; }
  double Height() const { return static_cast<double>(bottom) - top; }
};

Box Normalise(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The ellipse inscribed in a box as a centre and radii through the centres of its border
// pixels: a 1-pixel outline then covers exactly the box's outermost pixels. A radius never
// falls to zero, so a box one pixel wide still gives a (straight) outline.
struct EllipseGeometry {
  double cx;
  double cy;
  double rx;
  double ry;
};

EllipseGeometry InscribedEllipse(const Box& box) {
  constexpr double kMinRadius = 1.0 / 64;  // finer than cairo's 1/256 pixel grid needs
  return {box.left + box.Width() / 2, box.top + box.Height() / 2,
          std::max((box.Width() - 1) / 2, kMinRadius), std::max((box.Height() - 1) / 2, kMinRadius)};
}

// Adds an elliptic arc to the path, counter-clockwise on the screen (y grows downwards) from
// angle `from` to angle `to` of the unit circle scaled to the ellipse.
void AddEllipticArc(cairo_t* cr, const EllipseGeometry& e, double from, double to) {
  cairo_save(cr);
  cairo_translate(cr, e.cx, e.cy);
  cairo_scale(cr, e.rx, e.ry);
  cairo_arc_negative(cr, 0, 0, 1, from, to);
  cairo_restore(cr);
}

// Angle on the scaled unit circle of the ray from the ellipse's centre towards the centre of
// pixel (px, py): atan2((py + 0.5 - cy) / ry, (px + 0.5 - cx) / rx).
double RayAngle(const EllipseGeometry& e, int px, int py) {
  return std::atan2((py + 0.5 - e.cy) / e.ry, (px + 0.5 - e.cx) / e.rx);
}

void FillWithBrush(cairo_t* cr, const TBrush& brush) {
  if (brush.Style != TBrushStyle::bsSolid) return;
  detail::SetSourceColor(cr, brush.Color);
  cairo_fill_preserve(cr);
}

void StrokeWithPen(cairo_t* cr, const TPen& pen, cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT) {
  if (pen.Style == TPenStyle::psClear) return;
  detail::ApplyPen(cr, pen);
  cairo_set_line_cap(cr, cap);
  cairo_stroke_preserve(cr);
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const Box box = Normalise(x1, y1, x2, y2);
  if (box.Empty()) return;
  detail::CrispContext context(surface_);
  cairo_t* cr = context.get();
  cairo_rectangle(cr, box.left, box.top, box.Width(), box.Height());
  FillWithBrush(cr, Brush);
  cairo_new_path(cr);
  // The outline runs along the border pixels (columns left and right-1, rows top and
  // bottom-1), centred on them the way a line of the pen's width is.
  const int width = detail::PenWidth(Pen);
  const double left = detail::StrokeCentre(box.left, width);
  const double top = detail::StrokeCentre(box.top, width);
  cairo_rectangle(cr, left, top, detail::StrokeCentre(box.right - 1, width) - left,
                  detail::StrokeCentre(box.bottom - 1, width) - top);
  StrokeWithPen(cr, Pen);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const Box box = Normalise(x1, y1, x2, y2);
  if (box.Empty()) return;
  detail::CrispContext context(surface_);
  cairo_t* cr = context.get();
  AddEllipticArc(cr, InscribedEllipse(box), 0, -kFullTurn);
  cairo_close_path(cr);
  FillWithBrush(cr, Brush);
  StrokeWithPen(cr, Pen);
  Changed();
}

void TCanvas::Arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey) {
  const Box box = Normalise(left, top, right, bottom);
  if (box.Empty() || Pen.Style == TPenStyle::psClear) return;
  const EllipseGeometry ellipse = InscribedEllipse(box);
  const double from = RayAngle(ellipse, sx, sy);
  double to = RayAngle(ellipse, ex, ey);
  // Counter-clockwise means decreasing angles here; equal rays give the whole ellipse.
  if (to >= from) to -= kFullTurn;
  detail::CrispContext context(surface_);
  cairo_t* cr = context.get();
  AddEllipticArc(cr, ellipse, from, to);
  // Square caps take the stroke on to the end points themselves, so both ends of a hump
  // reach the pixels of its rays (the wire row).
  StrokeWithPen(cr, Pen, CAIRO_LINE_CAP_SQUARE);
  Changed();
}

}  // namespace tombax::ui

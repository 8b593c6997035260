// Straight lines: 1-pixel pens are rasterised pixel by pixel (Bresenham's set, last point left
// out), wider pens are stroked by cairo with their edges on pixel borders.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/canvas.h"
#include "ui/canvas_cairo.h"

namespace tombax::ui {
namespace {

// Whether step i of a line falls on a drawn run of the dash pattern (always, for no pattern).
bool DashOn(const std::vector<int>& runs, std::uint64_t i) {
  if (runs.empty()) return true;
  std::uint64_t period = 0;
  for (int run : runs) period += static_cast<std::uint64_t>(run);
  std::uint64_t position = i % period;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const auto run = static_cast<std::uint64_t>(runs[k]);
    if (position < run) return k % 2 == 0;
    position -= run;
  }
  return false;
}

// One axis of a line: start coordinate, direction (+1 or -1) and length in pixels.
struct Axis {
  std::int64_t start;
  std::int64_t step;
  std::uint64_t length;
};

Axis AxisOf(int from, int to) {
  const std::int64_t delta = static_cast<std::int64_t>(to) - from;
  return {from, delta < 0 ? -1 : 1, static_cast<std::uint64_t>(delta < 0 ? -delta : delta)};
}

// The steps [first, last) of the major axis whose pixels lie in 0..limit-1.
void VisibleSteps(const Axis& major, std::int64_t limit, std::int64_t& first, std::int64_t& last) {
  const auto length = static_cast<std::int64_t>(major.length);
  if (major.step > 0) {
    first = std::max<std::int64_t>(0, -major.start);
    last = std::min<std::int64_t>(length, limit - major.start);
  } else {
    first = std::max<std::int64_t>(0, major.start - limit + 1);
    last = std::min<std::int64_t>(length, major.start + 1);
  }
}

// Pixels of a 1-pixel line: step i along the major axis moves the minor axis by
// round(i * minor_length / major_length), computed exactly in integers (the pixel set of
// Bresenham's algorithm). Only the steps that land on the surface are visited, so a line far
// outside the canvas costs nothing.
void PlotThinLine(cairo_surface_t* surface, int width, int height, int x1, int y1, int x2, int y2,
                  const TPen& pen) {
  const Axis x = AxisOf(x1, x2);
  const Axis y = AxisOf(y1, y2);
  const bool x_major = x.length >= y.length;
  const Axis& major = x_major ? x : y;
  const Axis& minor = x_major ? y : x;
  const std::int64_t minor_limit = x_major ? height : width;
  if (major.length == 0) return;
  std::int64_t first = 0;
  std::int64_t last = 0;
  VisibleSteps(major, x_major ? width : height, first, last);
  const std::vector<int> dash = detail::DashRuns(pen.Style);
  const std::uint32_t pixel = detail::ToSurfacePixel(pen.Color);
  cairo_surface_flush(surface);
  for (std::int64_t i = first; i < last; ++i) {
    const std::uint64_t product = static_cast<std::uint64_t>(i) * minor.length;
    const std::uint64_t quotient = product / major.length;
    const std::uint64_t remainder = product % major.length;
    const auto offset = static_cast<std::int64_t>(quotient + (2 * remainder >= major.length ? 1 : 0));
    const std::int64_t minor_at = minor.start + minor.step * offset;
    if (minor_at < 0 || minor_at >= minor_limit) continue;
    if (!DashOn(dash, static_cast<std::uint64_t>(i))) continue;
    const std::int64_t major_at = major.start + major.step * i;
    const auto px = static_cast<int>(x_major ? major_at : minor_at);
    const auto py = static_cast<int>(x_major ? minor_at : major_at);
    std::memcpy(detail::PixelAddress(surface, px, py), &pixel, sizeof pixel);
  }
  cairo_surface_mark_dirty(surface);
}

// A wide line stroked from the first point to the second with butt caps, centred across its
// direction so that its edges fall on pixel borders: a 2-pixel horizontal line at y covers
// rows y-1 and y, a 3-pixel one rows y-1 to y+1.
void StrokeWideLine(cairo_surface_t* surface, int x1, int y1, int x2, int y2, const TPen& pen) {
  const int width = detail::PenWidth(pen);
  const bool x_major = std::abs(static_cast<std::int64_t>(x2) - x1) >=
                       std::abs(static_cast<std::int64_t>(y2) - y1);
  detail::CrispContext context(surface);
  cairo_t* cr = context.get();
  if (x_major) {
    cairo_move_to(cr, x1, detail::StrokeCentre(y1, width));
    cairo_line_to(cr, x2, detail::StrokeCentre(y2, width));
  } else {
    cairo_move_to(cr, detail::StrokeCentre(x1, width), y1);
    cairo_line_to(cr, detail::StrokeCentre(x2, width), y2);
  }
  detail::ApplyPen(cr, pen);
  cairo_stroke(cr);
}

}  // namespace

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  if (Pen.Style == TPenStyle::psClear) return;
  if (detail::PenWidth(Pen) == 1) {
    PlotThinLine(surface_, width_, height_, x1, y1, x2, y2, Pen);
  } else {
    StrokeWideLine(surface_, x1, y1, x2, y2, Pen);
  }
  Changed();
}

}  // namespace tombax::ui

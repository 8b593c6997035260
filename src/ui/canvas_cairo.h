#pragma once
// Cairo helpers shared by the canvas's drawing files: a crisp drawing context on the canvas
// surface, colours, and the pen's dash pattern.

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "ui/canvas.h"

namespace tombax::ui::detail {

// A cairo context on a canvas surface with anti-aliasing off, released when it goes out of scope.
class CrispContext {
 public:
  explicit CrispContext(cairo_surface_t* surface);
  ~CrispContext();
  CrispContext(const CrispContext&) = delete;
  CrispContext& operator=(const CrispContext&) = delete;
  cairo_t* get() const { return cr_; }

 private:
  cairo_t* cr_;
};

void SetSourceColor(cairo_t* cr, TColor color);

// Address of pixel (x, y) in the surface's data; the caller checks that it lies inside.
unsigned char* PixelAddress(cairo_surface_t* surface, int x, int y);
// A colour as the surface stores it (RGB24: 0x00RRGGBB as a machine word) and back.
std::uint32_t ToSurfacePixel(TColor color);
TColor FromSurfacePixel(std::uint32_t pixel);

// The pen's width in pixels; widths below 1 draw as 1, as on a classic raster canvas.
int PenWidth(const TPen& pen);

// Sets the pen's colour, width, dash pattern and butt caps as the stroke of the context.
void ApplyPen(cairo_t* cr, const TPen& pen);

// On and off run lengths in pixels of a pen style (empty: solid).
std::vector<int> DashRuns(TPenStyle style);

// Where a stroke of the given pen width is centred across a pixel row or column p: at p + 0.5
// for odd widths and at p for even ones, so both edges of the stroke fall on pixel borders.
double StrokeCentre(int p, int width);

}  // namespace tombax::ui::detail

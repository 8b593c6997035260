// Cairo helpers shared by the canvas's drawing files.

#include "ui/canvas_cairo.h"

#include <cstddef>

namespace tombax::ui::detail {

CrispContext::CrispContext(cairo_surface_t* surface) : cr_(cairo_create(surface)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

CrispContext::~CrispContext() { cairo_destroy(cr_); }

void SetSourceColor(cairo_t* cr, TColor color) {
  constexpr double kFull = 255.0;
  cairo_set_source_rgb(cr, RedOf(color) / kFull, GreenOf(color) / kFull, BlueOf(color) / kFull);
}

// Each row starts `stride` bytes after the previous one and each pixel takes 4 bytes, so with a
// stride of 40, pixel (3, 2) lies 2 * 40 + 3 * 4 = 92 bytes in; the products are widened first so
// large surfaces cannot overflow int.
unsigned char* PixelAddress(cairo_surface_t* surface, int x, int y) {
  constexpr std::ptrdiff_t kBytesPerPixel = 4;
  return cairo_image_surface_get_data(surface) +
         static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface) +
         static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
}

// TColor keeps red in its lowest byte, the surface word in bits 16 to 23, so the channels swap:
// clRed 0x0000FF becomes 0x00FF0000.
std::uint32_t ToSurfacePixel(TColor color) {
  return (static_cast<std::uint32_t>(RedOf(color)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(color)) << 8) | BlueOf(color);
}

// Each cast keeps one channel's byte, dropping the unused top byte.
TColor FromSurfacePixel(std::uint32_t pixel) {
  return RGBToColor(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                    static_cast<std::uint8_t>(pixel));
}

int PenWidth(const TPen& pen) { return pen.Width < 1 ? 1 : pen.Width; }

void ApplyPen(cairo_t* cr, const TPen& pen) {
  const int width = PenWidth(pen);
  SetSourceColor(cr, pen.Color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  std::vector<double> dashes;
  // Runs scale with the width: psDash at width 3 gives 18 on, 6 off; solid styles pass no dashes,
  // which turns dashing off.
  for (int run : DashRuns(pen.Style)) dashes.push_back(run * width);
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0.0);
}

std::vector<int> DashRuns(TPenStyle style) {
  switch (style) {
    case TPenStyle::psDash: return {6, 2};
    case TPenStyle::psDot: return {1, 1};
    case TPenStyle::psSolid:
    case TPenStyle::psClear: break;
  }
  return {};
}

// Width 1 at p = 5 centres on 5.5 and covers 5 to 6; width 2 centres on 5.0 and covers 4 to 6.
double StrokeCentre(int p, int width) { return width % 2 != 0 ? p + 0.5 : static_cast<double>(p); }

}  // namespace tombax::ui::detail

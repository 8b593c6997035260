// The canvas's surface: creation (white), change notification, pixel reading and rectangle copy.

#include "ui/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "ui/canvas_cairo.h"

namespace tombax::ui {

// Negative sizes are clamped to 0, so TCanvas(-5, 10) gives a 0 by 10 canvas.
TCanvas::TCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)) {
  // A failed surface still has to be destroyed. The failure is thrown as bad_alloc, so no
  // half-made canvas is left behind.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    throw std::bad_alloc();
  }
  // The surface is painted white explicitly, so every canvas begins white.
  detail::CrispContext context(surface_);
  detail::SetSourceColor(context.get(), clWhite);
  cairo_paint(context.get());
}

TCanvas::~TCanvas() { cairo_surface_destroy(surface_); }

// OnChange is optional; with no handler bound, the notification does nothing.
void TCanvas::Changed() {
  if (OnChange) OnChange();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& source_rect) {
  // Sizes in double precision: the full int range of corners must not overflow.
  const double source_width = static_cast<double>(source_rect.Right) - source_rect.Left;
  const double source_height = static_cast<double>(source_rect.Bottom) - source_rect.Top;
  const double dest_width = static_cast<double>(dest.Right) - dest.Left;
  const double dest_height = static_cast<double>(dest.Bottom) - dest.Top;
  // A zero width or height on either side copies nothing and does not call Changed.
  if (source_width == 0 || source_height == 0 || dest_width == 0 || dest_height == 0) return;
  // Copying within one canvas reads from a snapshot, so the copy never reads its own output.
  cairo_surface_t* pixels = source.surface_;
  if (&source == this) {
    // The snapshot covers the whole canvas, so any source rectangle within it can be read.
    pixels = cairo_surface_create_similar_image(surface_, CAIRO_FORMAT_RGB24, width_, height_);
    detail::CrispContext snapshot(pixels);
    cairo_set_source_surface(snapshot.get(), surface_, 0, 0);
    cairo_paint(snapshot.get());
  } else {
    // Both branches leave one reference held, so the single cairo_surface_destroy after the copy
    // releases either the snapshot or the extra reference to the other canvas's surface.
    cairo_surface_reference(pixels);
  }
  {
    detail::CrispContext context(surface_);
    cairo_t* cr = context.get();
    cairo_rectangle(cr, dest.Left, dest.Top, dest_width, dest_height);
    // Clipping to the destination keeps the scaled drawing from spilling outside it.
    cairo_clip(cr);
    cairo_translate(cr, dest.Left, dest.Top);
    // The source is stretched to the destination's size. For example, a 10 by 10 source into a 20
    // by 5 destination scales x by 2 and y by 0.5. The offset below moves the source's top-left
    // corner to the destination's.
    cairo_scale(cr, dest_width / source_width, dest_height / source_height);
    cairo_set_source_surface(cr, pixels, -static_cast<double>(source_rect.Left),
                             -static_cast<double>(source_rect.Top));
    // Nearest-neighbour filtering copies whole pixels and never blends neighbours when scaling.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
  }
  cairo_surface_destroy(pixels);
  // Changed fires only after the pixels are written and the temporary surface is released.
  Changed();
}

TColor TCanvas::Pixels(int x, int y) const {
  // For example, on a 10 by 10 canvas, x = 10 is out of range and throws.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") lies outside the canvas");
  }
  // Flushing makes sure pending cairo drawing has reached the memory that is read next.
  cairo_surface_flush(surface_);
  std::uint32_t pixel = 0;
  // memcpy reads the 32-bit pixel without relying on its alignment.
  std::memcpy(&pixel, detail::PixelAddress(surface_, x, y), sizeof pixel);
  return detail::FromSurfacePixel(pixel);
}

}  // namespace tombax::ui

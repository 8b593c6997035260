// PNG output through a Cairo image surface.

#include "png_file.h"

#include <cairo.h>

#include <cstring>
#include <stdexcept>

namespace tombax::e2e {

void SavePng(const WindowPixels& pixels, const std::string& path) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height);
  // Cairo must be flushed before its pixel memory is written directly.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Data is null when the surface could not be created; the rows are then skipped and the PNG
  // write below reports the surface's error status.
  for (int y = 0; y < pixels.height && data != nullptr; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // RGB24 keeps each pixel as a native-endian 32-bit 0x00RRGGBB word.
      const std::uint32_t value = pixels.At(x, y);
      // Rows are addressed by the stride, which may exceed width * 4.
      std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, &value, sizeof value);
    }
  }
  // Tells Cairo its memory changed outside its own drawing, before it reads it for the PNG.
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // The surface is freed before the throw, so a failed write leaks nothing.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace tombax::e2e

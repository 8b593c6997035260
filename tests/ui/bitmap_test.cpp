// Off-screen bitmaps and PNG pictures: the saved file has the bitmap's size and pixels, a
// copied part of the picture keeps its pixels, and write errors name the file.

#include "ui/bitmap.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "canvas_fixture.h"

namespace tombax::ui {
namespace {

// Colour of a pixel of a surface read back from a PNG file (0x??RRGGBB words).
TColor SurfacePixel(cairo_surface_t* surface, int x, int y) {
  std::uint32_t word = 0;
  std::memcpy(&word, cairo_image_surface_get_data(surface) +
                         y * cairo_image_surface_get_stride(surface) + x * 4, sizeof word);
  return RGBToColor(static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                    static_cast<std::uint8_t>(word));
}

// The left 300 columns of a drawn picture copied into a bitmap, as the picture export does.
TEST_F(CanvasTest, PngOfACopiedPictureRoundTripsItsSizeAndPixels) {
  canvas.Pen.Color = clRed;
  canvas.Line(10, 20, 60, 20);
  canvas.Line(299, 0, 299, kHeight);
  TBitmap bitmap;
  bitmap.SetWidth(300);
  bitmap.SetHeight(kHeight);
  bitmap.Canvas().CopyRect({0, 0, 300, kHeight}, canvas, {0, 0, 300, kHeight});
  TPortableNetworkGraphic png;
  png.Assign(bitmap);
  const std::string path = ::testing::TempDir() + "tombax_round_trip.png";
  png.SaveToFile(path);

  cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
  std::remove(path.c_str());
  ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(read), 300);
  EXPECT_EQ(cairo_image_surface_get_height(read), kHeight);
  EXPECT_EQ(SurfacePixel(read, 10, 20), clRed);
  EXPECT_EQ(SurfacePixel(read, 60, 20), clWhite);
  EXPECT_EQ(SurfacePixel(read, 299, 100), clRed);
  EXPECT_EQ(SurfacePixel(read, 150, 100), clWhite);
  cairo_surface_destroy(read);
}

TEST(Bitmap, ResizingKeepsThePixelsThatStillFit) {
  TBitmap bitmap;
  EXPECT_EQ(bitmap.Width(), 0);
  bitmap.SetSize(40, 20);
  bitmap.Canvas().Line(0, 5, 40, 5);
  bitmap.SetWidth(30);
  bitmap.SetHeight(10);
  EXPECT_EQ(bitmap.Width(), 30);
  EXPECT_EQ(bitmap.Height(), 10);
  EXPECT_EQ(bitmap.Canvas().Pixels(29, 5), clBlack);
  EXPECT_EQ(bitmap.Canvas().Pixels(29, 6), clWhite);
}

TEST(Bitmap, WriteFailuresThrowNamingTheFile) {
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TPortableNetworkGraphic png;
  png.Assign(bitmap);
  const std::string unwritable = "/nonexistent-directory/tol_sch-0.png";
  try {
    png.SaveToFile(unwritable);
    FAIL() << "writing into a missing directory succeeded";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(unwritable), std::string::npos);
  }
  TPortableNetworkGraphic empty;
  EXPECT_THROW(empty.SaveToFile(::testing::TempDir() + "tombax_empty.png"), std::runtime_error);
}

}  // namespace
}  // namespace tombax::ui

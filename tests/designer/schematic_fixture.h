#pragma once
// Schematic pictures under test: the cleared picture with the black pen and white brush that the
// schematic output sets, snapshots of it, and a pixel-for-pixel comparison that writes both
// pictures as PNG files when they differ.

#include <string>

#include "form_fixture.h"
#include "ui/bitmap.h"

namespace tombax::designer {

class SchematicTest : public FormTest {
 protected:
  void SetUp() override;

  // Clears the picture; pen black, 1 pixel wide and solid, brush white and solid.
  void PreparePicture();
  // Whether any pixel of the block x in [left, right), y in [top, bottom) is not white.
  bool HasInk(int left, int top, int right, int bottom);
  // A copy of the picture as it stands.
  ui::TBitmap Snapshot();
  // Expects the picture to equal the reference in every pixel. When it does not, names the first
  // differing pixel and the number of them, and writes both pictures as PNG files named after the
  // running test (…-expected.png and …-drawn.png) in the working directory.
  void ExpectPictureEquals(const ui::TBitmap& reference);
};

}  // namespace tombax::designer

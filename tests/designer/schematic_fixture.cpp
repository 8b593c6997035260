// The schematic fixture: picture preparation, snapshots and the pixel comparison.

#include "schematic_fixture.h"

#include "designer/picture.h"

namespace tombax::designer {
namespace {

// The running test's full name, usable as a file name.
std::string TestFileName() {
  // Parameterised suites and tests carry '/' in their names, which would be read as a folder
  // separator in a file name, so each '/' becomes '_'.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

}  // namespace

void SchematicTest::SetUp() {
  FormTest::SetUp();
  PreparePicture();
}

// Smaz_Obr clears the picture. Pen and brush go back to their defaults so that one drawing's
// settings cannot change how the next one looks.
void SchematicTest::PreparePicture() {
  Smaz_Obr();
  canvas().Pen = ui::TPen{};
  canvas().Brush = ui::TBrush{};
}

// The rectangle is half-open, with right and bottom excluded, so an empty rectangle has no ink.
bool SchematicTest::HasInk(int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (canvas().Pixels(x, y) != ui::clWhite) return true;
    }
  }
  return false;
}

ui::TBitmap SchematicTest::Snapshot() {
  ui::TBitmap copy;
  copy.SetSize(canvas().Width(), canvas().Height());
  const ui::TRect whole{0, 0, canvas().Width(), canvas().Height()};
  copy.Canvas().CopyRect(whole, canvas(), whole);
  return copy;
}

// Sizes are asserted first so that the pixel loop never reads outside either canvas. All differing
// pixels are counted, only the first is reported, and on any difference both pictures are saved
// under the test's name.
void SchematicTest::ExpectPictureEquals(const ui::TBitmap& reference) {
  const ui::TCanvas& expected = reference.Canvas();
  ASSERT_EQ(expected.Width(), canvas().Width());
  ASSERT_EQ(expected.Height(), canvas().Height());
  int differing = 0;
  std::string first;
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (expected.Pixels(x, y) == canvas().Pixels(x, y)) continue;
      if (differing++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  EXPECT_EQ(differing, 0) << "first differing pixel at " << first;
  if (differing == 0) return;
  expected.SaveToPng(TestFileName() + "-expected.png");
  canvas().SaveToPng(TestFileName() + "-drawn.png");
}

}  // namespace tombax::designer

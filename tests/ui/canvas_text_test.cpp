// Text on the canvas: dark glyph pixels start near the given top-left corner, and the brush
// never shows behind them.

#include "canvas_fixture.h"

namespace tombax::ui {
namespace {

constexpr TColor kYellow = 0x00FFFF;

bool IsGrey(TColor c) { return RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c); }
bool IsDark(TColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c) < 3 * 128; }

TEST_F(CanvasTest, TextStandsBelowAndRightOfItsCornerWithoutBackground) {
  canvas.Brush.Color = kYellow;  // left yellow by the boxes before the labels are drawn
  canvas.TextOut(92, 100, "1.00");
  const PixelSet inked = DrawnPixels(canvas);
  ASSERT_FALSE(inked.empty());
  bool dark = false;
  for (const auto& [x, y] : inked) {
    // Four characters of a 12-pixel font fit into 40 by 16 pixels from the corner.
    EXPECT_TRUE(x >= 92 && x < 92 + 40 && y >= 100 && y < 100 + 16) << x << ", " << y;
    EXPECT_TRUE(IsGrey(canvas.Pixels(x, y))) << x << ", " << y;
    dark = dark || IsDark(canvas.Pixels(x, y));
  }
  EXPECT_TRUE(dark);
  EXPECT_LE(inked.begin()->first, 92 + 3);  // the first glyph starts at the corner
}

TEST_F(CanvasTest, TextOverAFilledBoxKeepsTheBoxColourAroundTheGlyphs) {
  canvas.Brush.Color = kYellow;
  canvas.Pen.Style = TPenStyle::psClear;
  canvas.Rectangle(0, 0, 100, 40);
  canvas.Brush.Color = clWhite;
  canvas.TextOut(10, 5, "-1.0");
  EXPECT_EQ(canvas.Pixels(10, 5), kYellow);
  EXPECT_EQ(canvas.Pixels(45, 18), kYellow);
}

TEST_F(CanvasTest, TextWithBrokenUtf8OrPartlyOutsideIsDrawnSafely) {
  canvas.TextOut(-20, 170, std::string("\xC3(\xFF ok", 6));
  EXPECT_FALSE(DrawnPixels(canvas).empty());
}

}  // namespace
}  // namespace tombax::ui

// Rectangles, ellipses and arcs on the canvas: fill and outline pixels, corners in either
// order, shapes inside their box, and the arc direction of the inductor humps.

#include <algorithm>
#include <climits>
#include <ostream>

#include "canvas_fixture.h"

namespace tombax::ui {
namespace {

constexpr TColor kYellow = 0x00FFFF;

// The smallest box [left, right) x [top, bottom) holding every pixel of the set.
struct Extent {
  int left, top, right, bottom;
  bool operator==(const Extent& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

Extent ExtentOf(const PixelSet& pixels) {
  Extent e{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const auto& [x, y] : pixels) {
    e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x + 1), std::max(e.bottom, y + 1)};
  }
  return e;
}

std::ostream& operator<<(std::ostream& out, const Extent& e) {
  return out << "[" << e.left << ", " << e.right << ") x [" << e.top << ", " << e.bottom << ")";
}

struct CornerOrder {
  const char* name;
  int x1, y1, x2, y2;
};

void PrintTo(const CornerOrder& c, std::ostream* out) { *out << c.name; }

class RectangleCorners : public CanvasTest, public ::testing::WithParamInterface<CornerOrder> {};

TEST_P(RectangleCorners, OnePixelPenOutlinesBorderPixelsAroundBrushFill) {
  const CornerOrder& c = GetParam();
  canvas.Brush.Color = kYellow;
  canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  const PixelSet border = Union(Union(Block(130, 10, 210, 11), Block(130, 79, 210, 80)),
                                Union(Block(130, 10, 131, 80), Block(209, 10, 210, 80)));
  EXPECT_EQ(PixelsOf(canvas, clBlack), border);
  EXPECT_EQ(PixelsOf(canvas, kYellow), Block(131, 11, 209, 79));
}

INSTANTIATE_TEST_SUITE_P(
    Corners, RectangleCorners,
    ::testing::Values(CornerOrder{"top_left_first", 130, 10, 210, 80},
                      CornerOrder{"bottom_right_first", 210, 80, 130, 10},
                      CornerOrder{"bottom_left_first", 130, 80, 210, 10},
                      CornerOrder{"top_right_first", 210, 10, 130, 80}),
    [](const ::testing::TestParamInfo<CornerOrder>& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, TwoPixelOutlineIsCentredOnTheBorderPixelsLikeALine) {
  canvas.Pen.Width = 2;
  canvas.Brush.Color = kYellow;
  canvas.Rectangle(50, 80, 110, 20);  // the high-pass stop-band box
  // Left and top edges cover the border pixel and the one before it, right and bottom edges
  // the border pixel and the one before it, as 2-pixel lines along them would.
  const PixelSet outline = Union(Union(Block(49, 19, 110, 21), Block(49, 78, 110, 80)),
                                 Union(Block(49, 19, 51, 80), Block(108, 19, 110, 80)));
  EXPECT_EQ(PixelsOf(canvas, clBlack), outline);
  EXPECT_EQ(PixelsOf(canvas, kYellow), Block(51, 21, 108, 78));
}

TEST_F(CanvasTest, ClearPenOrClearBrushLeavesThatPartOut) {
  canvas.Pen.Style = TPenStyle::psClear;
  canvas.Brush.Color = kYellow;
  canvas.Rectangle(10, 10, 20, 20);
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Rectangle(30, 10, 40, 20);
  EXPECT_EQ(PixelsOf(canvas, kYellow), Block(10, 10, 20, 20));
  EXPECT_EQ(PixelsOf(canvas, clBlack).size(), 36u);  // the 10 by 10 outline only
  EXPECT_EQ(canvas.Pixels(35, 15), clWhite);
}

TEST_F(CanvasTest, WholeCanvasRectangleClearsEverything) {
  canvas.Line(0, 0, 300, 100);
  canvas.Pen.Width = 2;
  canvas.Line(0, 50, 300, 50);
  canvas.Pen.Color = clWhite;
  canvas.Rectangle(0, 0, kWidth, kHeight);
  EXPECT_TRUE(DrawnPixels(canvas).empty());
}

TEST_F(CanvasTest, EllipseStaysInItsBoxAndTouchesEverySide) {
  canvas.Brush.Color = kYellow;
  canvas.Ellipse(120, 60, 100, 40);
  EXPECT_EQ(ExtentOf(DrawnPixels(canvas)), (Extent{100, 40, 120, 60}));
  EXPECT_EQ(canvas.Pixels(110, 50), kYellow);
  EXPECT_EQ(canvas.Pixels(100, 50), clBlack);
  EXPECT_EQ(canvas.Pixels(101, 41), clWhite);  // corners of the box stay free
}

TEST_F(CanvasTest, JunctionDotFillsItsFourPixelBox) {
  canvas.Brush.Color = clBlack;
  canvas.Ellipse(98, 98, 102, 102);
  const PixelSet dot = PixelsOf(canvas, clBlack);
  EXPECT_EQ(ExtentOf(dot), (Extent{98, 98, 102, 102}));
  EXPECT_TRUE(dot.count({99, 99}) && dot.count({100, 100}));
}

// An inductor hump on a horizontal wire at (x, y): box (x, y-5)-(x+10, y+6), from the ray
// towards (x+10, y) counter-clockwise to the ray towards (x, y): the upper half only.
TEST_F(CanvasTest, HorizontalHumpArcDrawsOnlyTheUpperHalf) {
  const int x = 110;
  const int y = 50;
  canvas.Arc(x, y - 5, x + 10, y + 6, x + 10, y, x, y);
  const PixelSet hump = PixelsOf(canvas, clBlack);
  EXPECT_EQ(ExtentOf(hump), (Extent{x, y - 5, x + 10, y + 1}));
  EXPECT_TRUE(hump.count({x, y}) && hump.count({x + 9, y}));  // both ends meet the wire row
  EXPECT_EQ(DrawnPixels(canvas), hump);
}

// The vertical hump: box (x-5, y+10)-(x+5, y+20), from the bottom ray to the top ray
// counter-clockwise on the screen: the right half only.
TEST_F(CanvasTest, VerticalHumpArcDrawsOnlyTheRightHalf) {
  const int x = 180;
  const int y = 100;
  canvas.Arc(x - 5, y + 10, x + 5, y + 20, x, y + 20, x, y + 10);
  EXPECT_EQ(ExtentOf(PixelsOf(canvas, clBlack)), (Extent{x, y + 10, x + 5, y + 20}));
}

TEST_F(CanvasTest, ArcWithSwappedRaysDrawsTheOtherHalf) {
  canvas.Arc(110, 45, 120, 56, 110, 50, 120, 50);
  EXPECT_EQ(ExtentOf(PixelsOf(canvas, clBlack)), (Extent{110, 50, 120, 56}));
}

}  // namespace
}  // namespace tombax::ui

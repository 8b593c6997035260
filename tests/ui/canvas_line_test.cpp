// Lines on the canvas: exact pixels of 1-pixel lines (last point left out), exact rows and
// columns of wider pens, clipping at the edges.

#include <climits>
#include <ostream>

#include "canvas_fixture.h"

namespace tombax::ui {
namespace {

// One parameter set: a pen width, the two end points, and the black pixels the line must leave.
// Block reads as a half-open box, so Block(60, 20, 110, 21) is row 20 from x = 60 to 109, without
// the end point.
struct LineCase {
  const char* name;
  int width;
  int x1, y1, x2, y2;
  PixelSet expected;
};

// gtest prints the case name in failure messages instead of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LineTest : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

// Only the width is set, so the pen keeps the fixture's default black. Comparing all black pixels
// also proves nothing else was drawn.
TEST_P(LineTest, CoversExactlyTheExpectedPixels) {
  const LineCase& c = GetParam();
  canvas.Pen.Width = c.width;
  canvas.Line(c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(PixelsOf(canvas, clBlack), c.expected);
}

// Steps count times from (x, y) by (dx, dy). Diagonal(0, 0, 1, 1, 5) gives (0, 0) to (4, 4),
// leaving out the end point (5, 5).
PixelSet Diagonal(int x, int y, int dx, int dy, int count) {
  PixelSet pixels;
  for (int i = 0; i < count; ++i) pixels.insert({x + i * dx, y + i * dy});
  return pixels;
}

// Case names become test names, so each must be unique and use only letters, digits and
// underscores. Drawing backwards from 110 to 60 covers 110 down to 61, hence Block(61, 20, 111,
// 21). Width 2 adds the row above, width 3 one row on each side. The clipped line keeps x from 0
// to 627.
INSTANTIATE_TEST_SUITE_P(
    Pens, LineTest,
    ::testing::Values(
        LineCase{"thin_horizontal_stops_before_end", 1, 60, 20, 110, 20, Block(60, 20, 110, 21)},
        LineCase{"thin_backwards_starts_at_first_point", 1, 110, 20, 60, 20, Block(61, 20, 111, 21)},
        LineCase{"thin_vertical", 1, 130, 10, 130, 80, Block(130, 10, 131, 80)},
        LineCase{"thin_diagonal", 1, 0, 0, 5, 5, Diagonal(0, 0, 1, 1, 5)},
        LineCase{"thin_steep_up_left", 1, 10, 10, 8, 4,
                 {{10, 10}, {10, 9}, {9, 8}, {9, 7}, {9, 6}, {8, 5}}},
        LineCase{"thin_zero_length_draws_nothing", 1, 5, 5, 5, 5, {}},
        LineCase{"two_pixel_horizontal_rows_above_and_on", 2, 60, 20, 110, 20, Block(60, 19, 110, 21)},
        LineCase{"two_pixel_vertical_columns_left_and_on", 2, 110, 20, 110, 100, Block(109, 20, 111, 100)},
        LineCase{"two_pixel_upwards", 2, 80, 80, 80, 20, Block(79, 20, 81, 80)},
        LineCase{"three_pixel_centred", 3, 91, 50, 109, 50, Block(91, 49, 109, 52)},
        LineCase{"thin_clipped_at_edges", 1, -5, 177, 700, 177, Block(0, 177, 628, 178)}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Extreme end points must neither overflow nor loop without end. The second line lies wholly left
// of the canvas and leaves nothing.
TEST_F(CanvasTest, LineFarBeyondTheCanvasFinishesAndDrawsOnlyItsVisiblePart) {
  canvas.Line(INT_MIN, 3, INT_MAX, 3);
  canvas.Line(INT_MIN, INT_MIN, INT_MIN, INT_MAX);
  EXPECT_EQ(PixelsOf(canvas, clBlack), Block(0, 3, kWidth, 4));
}

// A clear pen draws nothing at width 1 or 2.
TEST_F(CanvasTest, ClearPenDrawsNoLine) {
  canvas.Pen.Style = TPenStyle::psClear;
  canvas.Line(0, 0, 100, 0);
  canvas.Pen.Width = 2;
  canvas.Line(0, 10, 100, 10);
  EXPECT_TRUE(PixelsOf(canvas, clBlack).empty());
}

// A width-2 line at y = 40 covers rows 39 and 40.
TEST_F(CanvasTest, LineUsesThePenColourAndNewCanvasIsWhite) {
  EXPECT_EQ(PixelsOf(canvas, clWhite).size(), static_cast<std::size_t>(kWidth * kHeight));
  canvas.Pen.Color = clRed;
  canvas.Line(10, 20, 60, 20);
  canvas.Pen.Width = 2;
  canvas.Line(10, 40, 60, 40);
  EXPECT_EQ(PixelsOf(canvas, clRed), Union(Block(10, 20, 60, 21), Block(10, 39, 60, 41)));
}

}  // namespace
}  // namespace tombax::ui

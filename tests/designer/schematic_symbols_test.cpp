// The schematic symbols on canvas pixels: plates, bodies, ground bar, humps, amplifier, labels,
// far terminals and the brush and pen they leave behind.

#include "designer/schematic_symbols.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "schematic_fixture.h"

namespace tombax::designer {
namespace {

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

// The block x in [left, right), y in [top, bottom).
PixelSet Block(int left, int top, int right, int bottom) {
  PixelSet block;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) block.insert({x, y});
  }
  return block;
}

PixelSet Union(std::vector<PixelSet> parts) {
  PixelSet all;
  for (const PixelSet& part : parts) all.insert(part.begin(), part.end());
  return all;
}

bool Contains(const PixelSet& outer, const PixelSet& inner) {
  for (const Pixel& p : inner) {
    if (outer.count(p) == 0) return false;
  }
  return true;
}

// Symbols are drawn with a red pen here: their lines show red while the labels stay black, so
// the pixels of the lines can be told from those of the text.
class SymbolTest : public SchematicTest {
 protected:
  void SetUp() override {
    SchematicTest::SetUp();
    canvas().Pen.Color = ui::clRed;
  }
  PixelSet RedPixels() {
    PixelSet red;
    for (int y = 0; y < canvas().Height(); ++y) {
      for (int x = 0; x < canvas().Width(); ++x) {
        if (canvas().Pixels(x, y) == ui::clRed) red.insert({x, y});
      }
    }
    return red;
  }
  void TearDown() override {
    if (HasFailure()) SavePictureForFailure();
  }
};

TEST_F(SymbolTest, CapacitorPlatesAreFourPixelsThickWithAThreePixelGap) {
  EXPECT_EQ(Kond_Vod(1, 100, 60), 150);
  EXPECT_EQ(Kond_Svis(1, 300, 60), 100);
  const PixelSet horizontal = Union({Block(100, 60, 120, 61), Block(120, 53, 124, 67),
                                     Block(127, 53, 131, 67), Block(130, 60, 150, 61)});
  const PixelSet vertical = Union({Block(300, 60, 301, 75), Block(293, 75, 307, 79),
                                   Block(293, 82, 307, 86), Block(300, 85, 301, 100)});
  EXPECT_EQ(RedPixels(), Union({horizontal, vertical}));
}

TEST_F(SymbolTest, ResistorBodyIsWhiteAlsoRightAfterADot) {
  Uzel(125, 60);  // black, where the horizontal body will be
  EXPECT_EQ(Odpor_Vod(1, 100, 60), 150);
  Uzel(300, 85);
  EXPECT_EQ(Odpor_Svis(1, 300, 60), 110);
  EXPECT_EQ(canvas().Brush.Color, ui::clWhite);
  for (const Pixel& p : Union({Block(111, 56, 139, 64), Block(296, 71, 304, 99)})) {
    ASSERT_EQ(canvas().Pixels(p.first, p.second), ui::clWhite) << p.first << ", " << p.second;
  }
  EXPECT_EQ(canvas().Pixels(110, 60), ui::clRed);  // outline
  EXPECT_EQ(canvas().Pixels(139, 60), ui::clRed);
  EXPECT_EQ(canvas().Pixels(300, 70), ui::clRed);
  EXPECT_EQ(canvas().Pixels(300, 99), ui::clRed);
}

class GroundTest : public SymbolTest, public ::testing::WithParamInterface<int> {};

TEST_P(GroundTest, BarIsThreePixelsThickAndLeavesAOnePixelPen) {
  canvas().Pen.Width = GetParam();
  Zem(100, 60);
  EXPECT_EQ(RedPixels(), Block(91, 59, 109, 62));
  EXPECT_EQ(canvas().Pen.Width, 1);
  EXPECT_EQ(canvas().Brush.Color, ui::clWhite);
}

INSTANTIATE_TEST_SUITE_P(PenWidthBefore, GroundTest, ::testing::Values(1, 4));

TEST_F(SymbolTest, InductorHumpsStayInTheHalvesOfTheirBoxes) {
  const int x = 100;
  const int y = 60;
  EXPECT_EQ(Civka_Vod(1, x, y), x + 50);
  EXPECT_EQ(Civka_Svis(1, 300, y), y + 50);
  const PixelSet red = RedPixels();
  // Horizontal: the wire row and the upper halves of the boxes (x+10+10i, y-5)-(x+20+10i, y+6).
  // Vertical: the wire column and the right halves of the boxes (295, y+10+10i)-(305, y+20+10i).
  EXPECT_TRUE(Contains(Union({Block(x, y, x + 50, y + 1), Block(x + 10, y - 5, x + 40, y + 1),
                              Block(300, y, 301, y + 50), Block(300, y + 10, 305, y + 40)}),
                       red));
  for (int i = 0; i < 3; ++i) {
    const PixelSet hump = Block(x + 10 + 10 * i, y - 5, x + 20 + 10 * i, y);
    const PixelSet top_row = Block(x + 10 + 10 * i, y - 5, x + 20 + 10 * i, y - 4);
    const PixelSet right_column = Block(304, y + 10 + 10 * i, 305, y + 20 + 10 * i);
    auto meets = [&red](const PixelSet& part) {
      for (const Pixel& p : part) {
        if (red.count(p) != 0) return true;
      }
      return false;
    };
    EXPECT_TRUE(meets(top_row)) << "horizontal hump " << i << " does not reach its box's top";
    EXPECT_TRUE(meets(right_column)) << "vertical hump " << i << " does not reach its box's side";
    EXPECT_TRUE(meets(hump));
  }
  // Both ends of each hump meet the wire, so the wire runs on without a gap.
  for (int col : {x + 10, x + 20, x + 30, x + 39}) EXPECT_EQ(red.count({col, y}), 1u) << col;
  for (int row : {y + 10, y + 20, y + 30, y + 39}) EXPECT_EQ(red.count({300, row}), 1u) << row;
}

TEST_F(SymbolTest, AmplifierIsATrianglePointingRight) {
  const int x = 100;
  const int y = 60;
  EXPECT_EQ(Zesilovac(1, x, y), x + 60);
  const PixelSet red = RedPixels();
  const PixelSet leads = Union({Block(x, y, x + 15, y + 1), Block(x + 45, y, x + 60, y + 1)});
  EXPECT_TRUE(Contains(red, leads));
  EXPECT_TRUE(Contains(red, Block(x + 15, y - 20, x + 16, y + 20)));  // base
  EXPECT_EQ(red.count({x + 30, y - 10}), 1u);                         // upper side's middle
  EXPECT_EQ(red.count({x + 30, y + 10}), 1u);                         // lower side's middle
  EXPECT_EQ(red.count({x + 44, y - 1}), 1u);  // both sides end next to the output lead
  EXPECT_EQ(red.count({x + 44, y + 1}), 1u);
  EXPECT_TRUE(Contains(Union({leads, Block(x + 15, y - 20, x + 46, y + 21)}), red));
}

TEST_F(SymbolTest, ChainedSymbolsContinueOneWireWithoutAGap) {
  const int x = Civka_Vod(1, 100, 40);
  Odpor_Vod(2, x, 40);
  const int y = Kond_Svis(3, 300, 40);
  Civka_Svis(4, 300, y);
  const PixelSet red = RedPixels();
  EXPECT_TRUE(Contains(red, Block(140, 40, 160, 41)));  // inductor's end wire, resistor's start
  EXPECT_TRUE(Contains(red, Block(300, 65, 301, 90)));  // capacitor's end wire, inductor's start
}

// Labels and far terminals: drawn with a clear pen, a symbol leaves only its labels, which must
// be exactly the texts at their places.
struct LabelCase {
  const char* name;
  int (*symbol)(int n, int x, int y);
  int n;
  int result;  // for the terminal (200, 80)
  std::vector<std::pair<Pixel, std::string>> labels;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class SymbolLabelTest : public SchematicTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SymbolLabelTest, LabelsStandAtTheirPlacesAndTheFarTerminalIsReturned) {
  const LabelCase& c = GetParam();
  for (const auto& [at, text] : c.labels) canvas().TextOut(at.first, at.second, text);
  const ui::TBitmap expected = Snapshot();
  PreparePicture();
  canvas().Pen.Style = ui::TPenStyle::psClear;
  canvas().Brush.Color = ui::clYellow;
  EXPECT_EQ(c.symbol(c.n, 200, 80), c.result);
  EXPECT_EQ(canvas().Brush.Color, ui::clWhite);
  ExpectPictureEquals(expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllElementSymbols, SymbolLabelTest,
    ::testing::Values(
        LabelCase{"HorizontalInductor", Civka_Vod, 0, 250, {{{218, 60}, "L0"}}},
        LabelCase{"VerticalInductor", Civka_Svis, 7, 130, {{{183, 100}, "L7"}}},
        LabelCase{"HorizontalCapacitor", Kond_Vod, 7, 250, {{{218, 60}, "C7"}}},
        LabelCase{"VerticalCapacitor", Kond_Svis, 0, 120, {{{183, 107}, "C0"}}},
        LabelCase{"HorizontalResistor", Odpor_Vod, 7, 250, {{{218, 85}, "R7"}}},
        LabelCase{"VerticalResistor", Odpor_Svis, 0, 130, {{{178, 90}, "R0"}}},
        LabelCase{"Amplifier", Zesilovac, 7, 260, {{{217, 72}, "+A"}, {{210, 35}, "[7]"}}},
        LabelCase{"AmplifierZero", Zesilovac, 0, 260, {{{217, 72}, "+A"}, {{210, 35}, "[0]"}}},
        LabelCase{"TwoDigitIndex", Civka_Vod, 12, 250, {{{218, 60}, "L12"}}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(SymbolTest, JunctionDotIsAFilledFourPixelBoxAndLeavesTheBrushBlack) {
  Uzel(100, 60);
  EXPECT_EQ(canvas().Brush.Color, ui::clBlack);
  for (const Pixel& p : Block(99, 59, 101, 61)) {
    EXPECT_EQ(canvas().Pixels(p.first, p.second), ui::clBlack) << p.first << ", " << p.second;
  }
  for (const Pixel& p : {Pixel{97, 60}, Pixel{102, 60}, Pixel{100, 57}, Pixel{100, 62}}) {
    EXPECT_EQ(canvas().Pixels(p.first, p.second), ui::clWhite) << p.first << ", " << p.second;
  }
}

}  // namespace
}  // namespace tombax::designer

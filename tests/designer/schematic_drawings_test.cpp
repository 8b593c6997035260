// The ladder and cascade schematics against independent renderings: the symbols and wires called
// at positions worked out by hand, compared pixel for pixel; their extents, and what happens
// with orders and stage counts the program never passes.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "designer/cascade_drawings.h"
#include "designer/ladder_drawings.h"
#include "designer/schematic_symbols.h"
#include "schematic_fixture.h"

namespace tombax::designer {
namespace {

// One step of a reference drawing.
using Step = std::function<void()>;

// Every step captures its arguments by value and draws only when called later, after the test has
// prepared a fresh picture.
Step Wire(int x1, int y1, int x2, int y2) {
  return [=] { Form1->Image1.Canvas().Line(x1, y1, x2, y2); };
}
// Dot and Ground call the program's own node and ground symbols, so the reference drawing differs
// from the drawer only in where things are placed.
Step Dot(int x, int y) { return [=] { Uzel(x, y); }; }
Step Ground(int x, int y) { return [=] { Zem(x, y); }; }
// Element wraps any symbol drawer that takes an element number and a point, and discards the value
// the drawer returns.
Step Element(int (*symbol)(int, int, int), int n, int x, int y) {
  return [=] { symbol(n, x, y); };
}
// Element symbols by letter and direction: h horizontal, v vertical.
Step Lh(int n, int x, int y) { return Element(Civka_Vod, n, x, y); }
Step Lv(int n, int x, int y) { return Element(Civka_Svis, n, x, y); }
Step Ch(int n, int x, int y) { return Element(Kond_Vod, n, x, y); }
Step Cv(int n, int x, int y) { return Element(Kond_Svis, n, x, y); }
Step Rh(int n, int x, int y) { return Element(Odpor_Vod, n, x, y); }
Step Rv(int n, int x, int y) { return Element(Odpor_Svis, n, x, y); }
Step Amp(int n, int x, int y) { return Element(Zesilovac, n, x, y); }

// The drawers with the start points and arguments the schematic output passes.
void LowPass() { Schema_DP(10, 30); }
void HighPass() { Schema_HP(10, 30); }
void BandPass() { Schema_PP(10, 20); }
void BandReject() { Schema_PZ(10, 38); }
// The cascade drawers take the stage count and order from Design, so Draw must fill Design before
// calling them.
void ActiveLowPass() { Schema_Akt_DP(Design.Pocet_OZ, Design.Stupen, 10, 55); }
void ActiveHighPass() { Schema_Akt_HP(Design.Pocet_OZ, Design.Stupen, 10, 55); }

// Holds a drawer together with the Design values that Draw writes before calling it.
struct Schematic {
  void (*draw)();
  int order;
  char topology;  // 'P' Pi or 'T'; for a cascade the uniform element 'C' or 'R' (not drawn)
  int stages;     // the cascades' stage count and first amplifier number
};

class DrawingTest : public SchematicTest {
 protected:
  // Sets order, topology and stage count in Design, then runs the drawer, which reads them from
  // there.
  void Draw(const Schematic& s) {
    Design.Stupen = s.order;
    Design.Topologie = s.topology;
    Design.Pocet_OZ = s.stages;
    s.draw();
  }
};

// Pairs a named schematic with the hand-placed steps that must reproduce its picture exactly.
struct ReferenceDrawing {
  const char* name;
  Schematic schematic;
  std::vector<Step> steps;
};

// Gives gtest the drawing's name to print in failure messages instead of a byte dump of the
// struct.
void PrintTo(const ReferenceDrawing& example, std::ostream* os) { *os << example.name; }

// Inherits from SchematicTest through DrawingTest, so every parameter starts on a picture already
// prepared by SetUp.
class ReferenceDrawingTest : public DrawingTest, public ::testing::WithParamInterface<ReferenceDrawing> {};

// The reference steps are drawn first and kept as a snapshot, then the picture is cleared and the
// program draws. Any differing pixel fails the test and writes both pictures.
TEST_P(ReferenceDrawingTest, DrawsTheListedSymbolsAndWires) {
  for (const Step& step : GetParam().steps) step();
  const ui::TBitmap expected = Snapshot();
  // Without this, the drawer would paint over the reference drawing and inherit whatever pen and
  // brush the steps left behind.
  PreparePicture();
  Draw(GetParam().schematic);
  ExpectPictureEquals(expected);
}

// Trace of LowPassPi3: the input lead runs from 10 to the node at 50 on row 30, and shunt element
// 1 hangs there with a lead to ground at row 80. Series element 2 spans 50 to 100, followed by a
// 10-pixel lead to the next node at 110, so each series-and-shunt pair advances 60 pixels. The
// output lead ends at 140.
INSTANTIATE_TEST_SUITE_P(
    PassiveLadders, ReferenceDrawingTest,
    ::testing::Values(
        ReferenceDrawing{"LowPassPi3", {LowPass, 3, 'P', 0},
                      {Wire(10, 30, 50, 30), Dot(50, 30), Cv(1, 50, 30), Wire(50, 70, 50, 80),
                       Ground(50, 80), Lh(2, 50, 30), Wire(100, 30, 110, 30), Dot(110, 30),
                       Wire(110, 30, 140, 30), Cv(3, 110, 30), Wire(110, 70, 110, 80),
                       Ground(110, 80)}},
        ReferenceDrawing{"LowPassT3", {LowPass, 3, 'T', 0},
                      {Wire(10, 30, 20, 30), Lh(1, 20, 30), Wire(70, 30, 80, 30), Dot(80, 30),
                       Cv(2, 80, 30), Wire(80, 70, 80, 80), Ground(80, 80), Lh(3, 80, 30),
                       Wire(130, 30, 140, 30)}},
        // N = 2: the Pi form ends with series arm 2 and no output lead, the T form with shunt
        // arm 2 and its lead.
        ReferenceDrawing{"LowPassPi2", {LowPass, 2, 'P', 0},
                      {Wire(10, 30, 50, 30), Dot(50, 30), Cv(1, 50, 30), Wire(50, 70, 50, 80),
                       Ground(50, 80), Lh(2, 50, 30), Wire(100, 30, 110, 30)}},
        ReferenceDrawing{"LowPassT2", {LowPass, 2, 'T', 0},
                      {Wire(10, 30, 20, 30), Lh(1, 20, 30), Wire(70, 30, 80, 30), Dot(80, 30),
                       Wire(80, 30, 110, 30), Cv(2, 80, 30), Wire(80, 70, 80, 80),
                       Ground(80, 80)}},
        ReferenceDrawing{"HighPassPi4", {HighPass, 4, 'P', 0},
                      {Wire(10, 30, 50, 30), Dot(50, 30), Lv(1, 50, 30), Wire(50, 80, 50, 90),
                       Ground(50, 90), Ch(2, 50, 30), Wire(100, 30, 110, 30), Dot(110, 30),
                       Lv(3, 110, 30), Wire(110, 80, 110, 90), Ground(110, 90), Ch(4, 110, 30),
                       Wire(160, 30, 170, 30)}},
        ReferenceDrawing{"BandPassPi3", {BandPass, 3, 'P', 0},
                      {Wire(10, 20, 50, 20), Dot(50, 20), Wire(50, 20, 50, 50),
                       Wire(35, 50, 65, 50), Lv(1, 35, 50), Dot(50, 50), Wire(65, 50, 65, 55),
                       Cv(1, 65, 55), Wire(65, 95, 65, 100), Ground(35, 100), Ground(65, 100),
                       Lh(2, 50, 20), Ch(2, 90, 20), Dot(130, 20), Wire(130, 20, 130, 50),
                       Wire(115, 50, 145, 50), Dot(130, 50), Lv(3, 115, 50),
                       Wire(130, 20, 170, 20), Wire(145, 50, 145, 55), Cv(3, 145, 55),
                       Wire(145, 95, 145, 100), Ground(115, 100), Ground(145, 100)}},
        ReferenceDrawing{"BandPassT3", {BandPass, 3, 'T', 0},
                      {Lh(1, 10, 20), Ch(1, 50, 20), Dot(90, 20), Wire(90, 20, 90, 50),
                       Wire(75, 50, 105, 50), Lv(2, 75, 50), Dot(90, 50), Wire(105, 50, 105, 55),
                       Cv(2, 105, 55), Wire(105, 95, 105, 100), Ground(75, 100),
                       Ground(105, 100), Lh(3, 90, 20), Ch(3, 130, 20)}},
        ReferenceDrawing{"BandPassT2", {BandPass, 2, 'T', 0},
                      {Lh(1, 10, 20), Ch(1, 50, 20), Dot(90, 20), Wire(90, 20, 90, 50),
                       Wire(75, 50, 105, 50), Dot(90, 50), Lv(2, 75, 50), Wire(90, 20, 130, 20),
                       Wire(105, 50, 105, 55), Cv(2, 105, 55), Wire(105, 95, 105, 100),
                       Ground(75, 100), Ground(105, 100)}},
        ReferenceDrawing{"BandRejectPi3", {BandReject, 3, 'P', 0},
                      {Wire(10, 38, 60, 38), Dot(50, 38), Wire(50, 38, 50, 18), Lv(1, 50, 38),
                       Cv(1, 50, 78), Ground(50, 118), Wire(50, 18, 60, 18), Lh(2, 60, 18),
                       Ch(2, 60, 38), Wire(110, 18, 120, 18), Wire(110, 38, 130, 38),
                       Wire(120, 18, 120, 38), Dot(120, 38), Wire(120, 38, 150, 38),
                       Lv(3, 120, 38), Cv(3, 120, 78), Ground(120, 118)}},
        ReferenceDrawing{"BandRejectT3", {BandReject, 3, 'T', 0},
                      {Wire(10, 38, 20, 38), Dot(20, 38), Wire(20, 18, 20, 38), Lh(1, 20, 18),
                       Ch(1, 20, 38), Wire(70, 18, 80, 18), Wire(70, 38, 90, 38),
                       Wire(80, 18, 80, 38), Dot(80, 18), Dot(80, 38), Wire(80, 38, 80, 18),
                       Lv(2, 80, 38), Cv(2, 80, 78), Ground(80, 118), Wire(80, 18, 90, 18),
                       Lh(3, 90, 18), Ch(3, 90, 38), Wire(140, 18, 150, 18),
                       Wire(140, 38, 160, 38), Wire(150, 18, 150, 38), Dot(150, 38)}},
        // Above order 3 a dot marks every node where the rail goes on to the next tank.
        ReferenceDrawing{"BandRejectPi4", {BandReject, 4, 'P', 0},
                      {Wire(10, 38, 60, 38), Dot(50, 38), Wire(50, 38, 50, 18), Lv(1, 50, 38),
                       Cv(1, 50, 78), Ground(50, 118), Wire(50, 18, 60, 18), Lh(2, 60, 18),
                       Ch(2, 60, 38), Wire(110, 18, 120, 18), Wire(110, 38, 130, 38),
                       Wire(120, 18, 120, 38), Dot(120, 18), Dot(120, 38), Wire(120, 38, 120, 18),
                       Lv(3, 120, 38), Cv(3, 120, 78), Ground(120, 118), Wire(120, 18, 130, 18),
                       Lh(4, 130, 18), Ch(4, 130, 38), Wire(180, 18, 190, 18),
                       Wire(180, 38, 200, 38), Wire(190, 18, 190, 38), Dot(190, 38)}},
        ReferenceDrawing{"BandRejectT5", {BandReject, 5, 'T', 0},
                      {Wire(10, 38, 20, 38), Dot(20, 38), Wire(20, 18, 20, 38), Lh(1, 20, 18),
                       Ch(1, 20, 38), Wire(70, 18, 80, 18), Wire(70, 38, 90, 38),
                       Wire(80, 18, 80, 38), Dot(80, 18), Dot(80, 38), Wire(80, 38, 80, 18),
                       Lv(2, 80, 38), Cv(2, 80, 78), Ground(80, 118), Wire(80, 18, 90, 18),
                       Lh(3, 90, 18), Ch(3, 90, 38), Wire(140, 18, 150, 18),
                       Wire(140, 38, 160, 38), Wire(150, 18, 150, 38), Dot(150, 18),
                       Dot(150, 38), Wire(150, 38, 150, 18), Lv(4, 150, 38), Cv(4, 150, 78),
                       Ground(150, 118), Wire(150, 18, 160, 18), Lh(5, 160, 18), Ch(5, 160, 38),
                       Wire(210, 18, 220, 18), Wire(210, 38, 230, 38), Wire(220, 18, 220, 38),
                       Dot(220, 38)}},
        // N = 2: the T form draws no dot on the rail, the Pi form ends with the output node's dot.
        ReferenceDrawing{"BandRejectT2", {BandReject, 2, 'T', 0},
                      {Wire(10, 38, 20, 38), Dot(20, 38), Wire(20, 18, 20, 38), Lh(1, 20, 18),
                       Ch(1, 20, 38), Wire(70, 18, 80, 18), Wire(70, 38, 90, 38),
                       Wire(80, 18, 80, 38), Dot(80, 38), Wire(80, 38, 110, 38), Lv(2, 80, 38),
                       Cv(2, 80, 78), Ground(80, 118)}},
        ReferenceDrawing{"BandRejectPi2", {BandReject, 2, 'P', 0},
                      {Wire(10, 38, 60, 38), Dot(50, 38), Wire(50, 38, 50, 18), Lv(1, 50, 38),
                       Cv(1, 50, 78), Ground(50, 118), Wire(50, 18, 60, 18), Lh(2, 60, 18),
                       Ch(2, 60, 38), Wire(110, 18, 120, 18), Wire(110, 38, 130, 38),
                       Wire(120, 18, 120, 38), Dot(120, 38)}}),
    [](const ::testing::TestParamInfo<ReferenceDrawing>& info) { return std::string(info.param.name); });

// The cascades number their elements downwards from left to right. The feedback element is drawn
// up at row 5, and a wire along row 5 joins it to the stage's output node. In LowPass4 the
// amplifiers stand at 110 and 270, so each second-order stage advances 160 pixels. An odd order
// first draws a first-order section, as in LowPass3, where amplifier 1 sits at 160.
INSTANTIATE_TEST_SUITE_P(
    ActiveCascades, ReferenceDrawingTest,
    ::testing::Values(
        ReferenceDrawing{"LowPass3", {ActiveLowPass, 3, 'C', 1},
                      {Rh(3, 10, 55), Dot(60, 55), Cv(3, 60, 55), Ground(60, 95), Rh(2, 60, 55),
                       Dot(110, 55), Cv(2, 110, 5), Wire(110, 45, 110, 55), Rh(1, 110, 55),
                       Dot(160, 55), Cv(1, 160, 55), Ground(160, 95), Amp(1, 160, 55),
                       Wire(110, 5, 220, 5), Wire(220, 5, 220, 55), Dot(220, 55),
                       Wire(220, 55, 240, 55)}},
        ReferenceDrawing{"HighPass5", {ActiveHighPass, 5, 'R', 2},
                      {Ch(5, 10, 55), Dot(60, 55), Rv(5, 60, 55), Ground(60, 105), Ch(4, 60, 55),
                       Dot(110, 55), Rv(4, 110, 5), Ch(3, 110, 55), Dot(160, 55), Rv(3, 160, 55),
                       Ground(160, 105), Amp(2, 160, 55), Wire(110, 5, 220, 5),
                       Wire(220, 5, 220, 55), Dot(220, 55), Ch(2, 220, 55), Dot(270, 55),
                       Rv(2, 270, 5), Ch(1, 270, 55), Dot(320, 55), Rv(1, 320, 55),
                       Ground(320, 105), Amp(1, 320, 55), Wire(270, 5, 380, 5),
                       Wire(380, 5, 380, 55), Dot(380, 55), Wire(380, 55, 400, 55)}},
        // An even order has no first-order section.
        ReferenceDrawing{"LowPass4", {ActiveLowPass, 4, 'C', 2},
                      {Rh(4, 10, 55), Dot(60, 55), Cv(4, 60, 5), Wire(60, 45, 60, 55),
                       Rh(3, 60, 55), Dot(110, 55), Cv(3, 110, 55), Ground(110, 95),
                       Amp(2, 110, 55), Wire(60, 5, 170, 5), Wire(170, 5, 170, 55), Dot(170, 55),
                       Rh(2, 170, 55), Dot(220, 55), Cv(2, 220, 5), Wire(220, 45, 220, 55),
                       Rh(1, 220, 55), Dot(270, 55), Cv(1, 270, 55), Ground(270, 95),
                       Amp(1, 270, 55), Wire(220, 5, 330, 5), Wire(330, 5, 330, 55),
                       Dot(330, 55), Wire(330, 55, 350, 55)}},
        ReferenceDrawing{"HighPass2", {ActiveHighPass, 2, 'C', 1},
                      {Ch(2, 10, 55), Dot(60, 55), Rv(2, 60, 5), Ch(1, 60, 55), Dot(110, 55),
                       Rv(1, 110, 55), Ground(110, 105), Amp(1, 110, 55), Wire(60, 5, 170, 5),
                       Wire(170, 5, 170, 55), Dot(170, 55), Wire(170, 55, 190, 55)}}),
    [](const ::testing::TestParamInfo<ReferenceDrawing>& info) { return std::string(info.param.name); });

// The right end of a drawing: the last drawn column of row y and nothing at all right of it.
struct RightEnd {
  // Names the parameter in gtest's output.
  const char* name;
  Schematic schematic;
  // The row whose last black pixel marks the end.
  int y;
  // With the black pixel just left of it, this pins the exact right edge.
  int end;  // first column left white
};

// Lets failure messages show the case name.
void PrintTo(const RightEnd& end, std::ostream* os) { *os << end.name; }

class RightEndTest : public DrawingTest, public ::testing::WithParamInterface<RightEnd> {};

// The pixel just left of `end` on row y must be black, and everything from `end` to the picture's
// right edge must be white. For example, ActiveLowPass2 has the same layout as HighPass2, whose
// output lead runs to 190. Each extra stage adds 160, which gives 510 for three.
TEST_P(RightEndTest, DrawingEndsThere) {
  const RightEnd& c = GetParam();
  Draw(c.schematic);
  EXPECT_EQ(canvas().Pixels(c.end - 1, c.y), ui::clBlack);
  EXPECT_FALSE(HasInk(c.end, 0, canvas().Width(), canvas().Height()));
  // The picture is saved only when one of the checks has failed.
  if (HasFailure()) SavePictureForFailure();
}

INSTANTIATE_TEST_SUITE_P(
    Extents, RightEndTest,
    ::testing::Values(RightEnd{"BandPassT9", {BandPass, 9, 'T', 0}, 20, 420},
                      RightEnd{"ActiveLowPass2", {ActiveLowPass, 2, 'C', 1}, 55, 190},
                      RightEnd{"ActiveLowPass6", {ActiveLowPass, 6, 'C', 3}, 55, 510},
                      RightEnd{"ActiveHighPass6", {ActiveHighPass, 6, 'R', 3}, 55, 510}),
    [](const ::testing::TestParamInfo<RightEnd>& info) { return std::string(info.param.name); });

// For both topologies, at order 9 the lowest mark is the first node's ground at row 118. Its
// symbol covers rows 117 to 119, and nothing may be drawn from row 120 down.
TEST_F(DrawingTest, BandRejectOfOrderNineHasItsLowestGroundAtRow118) {
  // The first node's column is 50 for Pi and 80 for T, as in the reference drawings.
  for (const auto& [topology, first_node] : {std::pair{'P', 50}, std::pair{'T', 80}}) {
    // Clears the picture for each topology, so the T drawing is not checked against what the Pi
    // drawing left.
    PreparePicture();
    Draw({BandReject, 9, topology, 0});
    EXPECT_EQ(canvas().Pixels(first_node, 119), ui::clBlack) << topology;  // rows 117 to 119
    EXPECT_FALSE(HasInk(0, 120, canvas().Width(), canvas().Height())) << topology;
  }
  if (HasFailure()) SavePictureForFailure();
}

// Labels "[n]" are written at 10 pixels right of each amplifier position (110, 270, 430, 160
// apart) on an empty picture. Every inked label pixel must then match the real drawing, which
// proves the numbering runs 3, 2, 1 from left to right.
TEST_F(DrawingTest, CascadeOfSixHasAmplifiersThreeTwoOneFromLeftToRight) {
  Draw({ActiveLowPass, 6, 'C', 3});
  const ui::TBitmap drawn = Snapshot();
  PreparePicture();
  for (const auto& [n, x] : {std::pair{3, 110}, std::pair{2, 270}, std::pair{1, 430}}) {
    canvas().TextOut(x + 10, 10, "[" + std::to_string(n) + "]");
  }
  const ui::TBitmap labels = Snapshot();
  // Only rows 10 to 23 are compared, the band where the labels lie.
  for (int y = 10; y < 24; ++y) {
    for (int x = 0; x < canvas().Width(); ++x) {
      // White label pixels are skipped, so the rest of the schematic on these rows does not
      // matter.
      if (labels.Canvas().Pixels(x, y) == ui::clWhite) continue;
      ASSERT_EQ(drawn.Canvas().Pixels(x, y), labels.Canvas().Pixels(x, y)) << x << ", " << y;
    }
  }
}

// Orders and stage counts the program never passes.

TEST_F(DrawingTest, LadderOfAHugeOrderEndsOnceItHasLeftThePicture) {
  // An order of INT_MAX must reach the picture's last column and still return. The test finishes
  // only if the drawer's loop stops once it has left the picture.
  for (void (*draw)() : {LowPass, HighPass, BandPass, BandReject}) {
    for (char topology : {'P', 'T'}) {
      PreparePicture();
      Draw({draw, INT_MAX, topology, 0});
      EXPECT_TRUE(HasInk(canvas().Width() - 1, 0, canvas().Width(), canvas().Height()));
    }
  }
}

// For orders of 1 and below, including INT_MIN, nothing may appear right of column 50, where the
// first node stands.
TEST_F(DrawingTest, LadderOfAnOrderBelowTwoDrawsNoMoreThanItsStart) {
  for (int order : {INT_MIN, -1, 0}) {
    PreparePicture();
    Draw({LowPass, order, 'P', 0});
    EXPECT_FALSE(HasInk(51, 0, canvas().Width(), canvas().Height())) << order;
  }
}

// The stage count is passed directly while Design says one stage, and every count below 1,
// including INT_MIN, must give the same picture as one stage.
TEST_F(DrawingTest, CascadeDrawsAtLeastOneStage) {
  Draw({ActiveLowPass, 2, 'C', 1});
  const ui::TBitmap one_stage = Snapshot();
  for (int stages : {0, -3, INT_MIN}) {
    PreparePicture();
    // Design is reset each round so that it matches the state of the one-stage reference.
    Design.Stupen = 2;
    Design.Pocet_OZ = 1;
    Schema_Akt_DP(stages, 2, 10, 55);
    ExpectPictureEquals(one_stage);
  }
}

// INT_MAX stages with order 12 must draw to the right edge and return, which shows the loop ends
// off the picture instead of running all its stages.
TEST_F(DrawingTest, CascadeOfAHugeStageCountEndsOnceItHasLeftThePicture) {
  Design.Stupen = 12;
  Design.Pocet_OZ = 6;
  Schema_Akt_HP(INT_MAX, 12, 10, 55);
  EXPECT_TRUE(HasInk(canvas().Width() - 1, 0, canvas().Width(), canvas().Height()));
}

}  // namespace
}  // namespace tombax::designer

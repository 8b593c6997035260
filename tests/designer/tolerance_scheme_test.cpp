// The tolerance scheme of each filter type: boxes, edges, level lines and labels at their pixels.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace tombax::designer {
namespace {

// Compared with the pixels of box interiors and with the brush that each scheme leaves behind.
constexpr ui::TColor kYellow = 0x00FFFF;

// A canvas point and the exact colour expected there.
struct Pixel {
  int x;
  int y;
  ui::TColor color;
};

// Where a label's text begins; its first ink may sit up to three pixels to the right of this
// point.
struct LabelAt {
  int x;
  int y;
};

struct SchemeCase {
  const char* name;
  // A function and not a reference, because the parameter table is built before any fixture
  // creates the form.
  TRadioButton& (*button)(TForm1&);
  std::vector<Pixel> pixels;
  std::vector<LabelAt> labels;  // text top-left corners
};

// Only dark pixels count, so red level lines, yellow interiors and white are not taken for text;
// black edges do count, which is why the label search skips the top rows.
bool IsInk(ui::TColor c) { return ui::RedOf(c) < 160 && ui::GreenOf(c) < 160 && ui::BlueOf(c) < 160; }

// Leftmost column with text ink in rows y+2 .. y+13 (a glyph's top rows are empty, and edges
// may touch row y), searching x-6 .. x+24.
std::optional<int> LeftmostInk(const ui::TCanvas& canvas, int x, int y) {
  // Scans column by column, so the result is the leftmost column with ink, not the first row that
  // has ink; columns left of 0 are skipped when x is near the left edge.
  for (int col = x - 6; col <= x + 24; ++col) {
    for (int row = y + 2; row < y + 14; ++row) {
      if (col >= 0 && IsInk(canvas.Pixels(col, row))) return col;
    }
  }
  // No ink anywhere in the 31 by 12 block means the label is missing.
  return std::nullopt;
}

class ToleranceSchemeTest : public FormTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(ToleranceSchemeTest, DrawsBoxesLinesAndLabels) {
  const SchemeCase& c = GetParam();
  c.button(form()).SetChecked(true);
  // ok follows the expectations below, so the picture is saved only when one of them failed.
  bool ok = true;
  for (const Pixel& p : c.pixels) {
    EXPECT_EQ(canvas().Pixels(p.x, p.y), p.color) << "at (" << p.x << ", " << p.y << ")";
    ok = ok && canvas().Pixels(p.x, p.y) == p.color;
  }
  for (const LabelAt& label : c.labels) {
    const std::optional<int> ink = LeftmostInk(canvas(), label.x, label.y);
    ASSERT_TRUE(ink.has_value()) << "no label at (" << label.x << ", " << label.y << ")";
    EXPECT_GE(*ink, label.x) << "label at (" << label.x << ", " << label.y << ")";
    // Accepts 0 to 3 blank columns before the first glyph's ink.
    EXPECT_LE(*ink, label.x + 3) << "label at (" << label.x << ", " << label.y << ")";
    ok = ok && *ink >= label.x && *ink <= label.x + 3;
  }
  if (!ok) SavePictureForFailure();
}

// Adapters from the form to each type's option, used by the parameter table.
TRadioButton& LowPass(TForm1& f) { return f.RadioButton_DP; }
TRadioButton& HighPass(TForm1& f) { return f.RadioButton_HP; }
TRadioButton& BandPass(TForm1& f) { return f.RadioButton_PP; }
TRadioButton& BandReject(TForm1& f) { return f.RadioButton_PZ; }

// Yellow box interiors, both rows of each 2-pixel black edge, the 1-pixel red level lines (whose
// last point is not drawn) and white just beside them.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, ToleranceSchemeTest,
    ::testing::Values(
        SchemeCase{"LowPass", LowPass,
                   {{85, 60, kYellow}, {170, 45, kYellow},
                    {85, 19, ui::clBlack}, {85, 20, ui::clBlack}, {85, 17, ui::clWhite},
                    {109, 60, ui::clBlack}, {110, 60, ui::clBlack}, {112, 60, ui::clWhite},
                    {30, 20, ui::clRed}, {30, 19, ui::clWhite}, {30, 21, ui::clWhite},
                    {259, 80, ui::clRed}, {260, 80, ui::clWhite}},
                   {{10, 5}, {92, 100}, {120, 80}, {220, 65}, {100, 140}}},
        SchemeCase{"HighPass", HighPass,
                   {{80, 50, kYellow}, {170, 70, kYellow},
                    {30, 80, ui::clRed}, {235, 40, ui::clRed}, {235, 41, ui::clWhite},
                    {170, 39, ui::clBlack}, {170, 40, ui::clBlack}},
                   {{10, 65}, {92, 80}, {120, 100}, {220, 25}}},
        SchemeCase{"BandPass", BandPass,
                   {{65, 50, kYellow}, {115, 70, kYellow}, {170, 50, kYellow},
                    {30, 80, ui::clRed}, {229, 40, ui::clRed}, {230, 40, ui::clWhite}},
                   {{62, 80}, {82, 100}, {120, 100}, {140, 80}, {190, 25}}},
        SchemeCase{"BandReject", BandReject,
                   {{65, 50, kYellow}, {115, 70, kYellow}, {170, 50, kYellow},
                    {30, 20, ui::clRed}, {194, 100, ui::clRed}, {195, 100, ui::clWhite}},
                   {{10, 5}, {62, 80}, {82, 100}, {122, 100}, {142, 80}, {200, 90}}}),
    [](const ::testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

using ToleranceSchemeStateTest = FormTest;

TEST_F(ToleranceSchemeStateTest, LeavesRedOnePixelPenAndYellowBrush) {
  // Whichever type came before, each scheme leaves the pen and brush it drew with, and later
  // drawing on the canvas starts from them.
  for (TRadioButton* type : {&form().RadioButton_HP, &form().RadioButton_PP, &form().RadioButton_PZ, &form().RadioButton_DP}) {
    type->SetChecked(true);
    EXPECT_EQ(canvas().Pen.Color, ui::clRed);
    EXPECT_EQ(canvas().Pen.Width, 1);
    EXPECT_EQ(canvas().Brush.Color, kYellow);
  }
}

TEST_F(ToleranceSchemeStateTest, LabelMovesLeftBySevenPixelsPerCharacter) {
  Put(form().Edit_f1, "abc");
  PressEnter(form().Edit_f1);
  EXPECT_EQ(Design.Text_f1, "???");
  const std::optional<int> ink = LeftmostInk(canvas(), 99, 100);
  ASSERT_TRUE(ink.has_value());
  EXPECT_GE(*ink, 99);
  EXPECT_LE(*ink, 102);
}

// Band pass and band reject enable f3 and f4 only in the passive mode; choosing active disables
// both fields even while band pass stays selected.
TEST_F(ToleranceSchemeStateTest, BandFieldsOnlyForPassiveBandFilters) {
  form().RadioButton_PP.SetChecked(true);
  EXPECT_TRUE(form().Edit_f3.Enabled());
  EXPECT_TRUE(form().Edit_f4.Enabled());
  form().RadioButton_PZ.SetChecked(true);
  EXPECT_TRUE(form().Edit_f3.Enabled());
  form().RadioButton_HP.SetChecked(true);
  EXPECT_FALSE(form().Edit_f3.Enabled());
  EXPECT_FALSE(form().Edit_f4.Enabled());
  form().RadioButton_PP.SetChecked(true);
  form().RadioButton_Akt.SetChecked(true);
  EXPECT_FALSE(form().Edit_f3.Enabled());
  EXPECT_FALSE(form().Edit_f4.Enabled());
}

TEST_F(ToleranceSchemeStateTest, UnitLabelFollowsTheFrequencyOption) {
  form().RadioButton_Hz.SetChecked(true);
  EXPECT_EQ(Design.Jednotka_f, "Hz");
  // Only an upper bound is checked: the unit text must still begin by x 103.
  const std::optional<int> ink = LeftmostInk(canvas(), 100, 140);
  ASSERT_TRUE(ink.has_value());
  EXPECT_LE(*ink, 103);
}

}  // namespace
}  // namespace tombax::designer

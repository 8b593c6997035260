// Check: messages in test order, field marks, the double read of f1 and f2, and the clean
// completion with the minimum order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/window_texts.h"
#include "form_fixture.h"

namespace tombax::designer {
namespace {

using Lines = std::vector<std::string>;

// Fill writes the four tolerance fields without checking them; Check then judges them, and Marked
// reads the error colour that a failed test leaves on a field.
class ValueCheckTest : public FormTest {
 protected:
  void Fill(const std::string& bmax, const std::string& bmin, const std::string& f1,
            const std::string& f2) {
    Put(form().Edit_bmax, bmax);
    Put(form().Edit_bmin, bmin);
    Put(form().Edit_f1, f1);
    Put(form().Edit_f2, f2);
  }
  bool Marked(const TEdit& field) const { return field.Color() == kErrorMark; }
};

TEST_F(ValueCheckTest, InitialValuesGiveOrderThreeAndEnablesStart) {
  // The default fields are B max -1 dB, B min -20 dB, f1 1 kHz and f2 2 kHz, which on the default
  // options give minimum order 3.
  Check();
  EXPECT_TRUE(form().BitBtn_Start.Enabled());
  EXPECT_FALSE(form().Memo1.Visible());
  EXPECT_TRUE(MemoLines().empty());
  EXPECT_EQ(Design.Min_Stupen, 3);
  EXPECT_EQ(Design.Stupen, 3);
  EXPECT_EQ(form().SpinEdit_Stupen.Value(), 3);
  EXPECT_EQ(form().Label_Stupen.Caption(), "Order (3):");
  EXPECT_EQ(form().SpinEdit_Stupen.Font().Color(), ui::clBlack);
  EXPECT_EQ(form().Edit_bmin.Text(), "-20.00");
  EXPECT_EQ(form().Edit_Rzdr.Text(), "50.00");
  // A passive Check narrows the window from 444 to 432.
  EXPECT_EQ(form().Width(), 432);
  EXPECT_EQ(Design.Posledni, 'K');
  // Frequencies are stored in Hz, so 1 kHz becomes 1000.
  EXPECT_DOUBLE_EQ(Design.F1, 1000.0);
  EXPECT_DOUBLE_EQ(Design.F2, 2000.0);
  // The typed B max stays in Bmax_Zadane, while Bmax holds 10^(-B/10): -1 dB gives 10^0.1.
  EXPECT_DOUBLE_EQ(Design.Bmax_Zadane, -1.0);
  EXPECT_NEAR(Design.Bmax, 1.2589254117941673, 1e-12);  // 10^0.1
}

TEST_F(ValueCheckTest, FailedTestsStandOnePerLineInTestOrder) {
  Fill("0", "0", "abc", "-1");
  Put(form().Edit_Rzdr, "20000");
  Check();
  EXPECT_TRUE(form().Memo1.Visible());
  EXPECT_EQ(MemoLines(), (Lines{" B max >= 0dB", " B max <= B min", " f1 <= 0kHz", " f2 <= f1",
                                " Source R > 10k\xCE\xA9"}));
  EXPECT_EQ(form().Edit_f1.Text(), "???");
  EXPECT_TRUE(Marked(form().Edit_bmax));
  EXPECT_TRUE(Marked(form().Edit_bmin));
  EXPECT_TRUE(Marked(form().Edit_f1));
  EXPECT_TRUE(Marked(form().Edit_f2));
  EXPECT_TRUE(Marked(form().Edit_Rzdr));
  EXPECT_FALSE(form().BitBtn_Start.Enabled());
  // A failed Check takes the order estimate off the label.
  EXPECT_EQ(form().Label_Stupen.Caption(), "Order:");
}

TEST_F(ValueCheckTest, AttenuationLimits) {
  struct Case {
    const char* bmax;
    const char* bmin;
    Lines messages;
  };
  // -80 dB is the limit on both sides: B max must stay above it, and B min may reach it but not go
  // below it. Equal values count as B max <= B min.
  const Case cases[] = {
      {"0", "-20", {" B max >= 0dB"}},
      {"-80", "-90", {" B max <= -80dB", " B min < -80dB"}},
      {"-79.99", "-80", {}},
      {"-3", "-3", {" B max <= B min"}},
      {"-1", "-80.01", {" B min < -80dB"}},
  };
  for (const Case& c : cases) {
    Fill(c.bmax, c.bmin, "1", "2");
    Check();
    EXPECT_EQ(MemoLines(), c.messages) << c.bmax << " / " << c.bmin;
  }
}

TEST_F(ValueCheckTest, MarksStayUntilTheNextCheck) {
  Fill("0", "-20", "1", "2");
  Check();
  ASSERT_TRUE(Marked(form().Edit_bmax));
  // Editing a field does not clear its mark; only the next Check repaints it white and hides the
  // memo.
  Put(form().Edit_bmax, "-1");
  EXPECT_TRUE(Marked(form().Edit_bmax));
  Check();
  EXPECT_FALSE(Marked(form().Edit_bmax));
  EXPECT_EQ(form().Edit_bmax.Color(), ui::clWhite);
  EXPECT_FALSE(form().Memo1.Visible());
}

TEST_F(ValueCheckTest, UnitFollowsTheF1Message) {
  form().RadioButton_MHz.SetChecked(true);
  Fill("-1", "-20", "0", "2");
  Check();
  // The unit in the f1 message is the one the frequency option chose.
  EXPECT_EQ(MemoLines(), Lines{" f1 <= 0MHz"});
}

TEST_F(ValueCheckTest, OnlyActiveKHzHasAnUpperLimitJudgedOnTheTwoDecimalText) {
  form().RadioButton_Akt.SetChecked(true);
  // f1 100.004 is rounded to "100.00", which is not above 100 and passes. f2 100.5 becomes
  // "100.50" and fails, because the limit is judged on those texts.
  Fill("-1", "-20", "100.004", "100.5");
  Check();
  EXPECT_EQ(MemoLines(), Lines{" f2 > 100kHz"});
  EXPECT_EQ(form().Edit_f1.Text(), "100.00");
  EXPECT_TRUE(Marked(form().Edit_f2));
  EXPECT_FALSE(Marked(form().Edit_f1));

  // The limit belongs to kHz: in Hz the same numbers pass.
  form().RadioButton_Hz.SetChecked(true);
  // In Hz, 500 and 1000 lie far below a 100 kHz limit and pass.
  Fill("-1", "-20", "500", "1000");
  Check();
  EXPECT_EQ(MemoLines(), Lines{});
  EXPECT_TRUE(form().BitBtn_Start.Enabled());

  // Back in the passive mode the emptied source resistance must be entered again.
  form().RadioButton_Pas.SetChecked(true);
  Fill("-1", "-20", "500", "600");
  Check();
  EXPECT_EQ(MemoLines(), Lines{" Source R < 5\xCE\xA9"});
  Put(form().Edit_Rzdr, "50");
  Check();
  EXPECT_TRUE(MemoLines().empty());
}

TEST_F(ValueCheckTest, F3IsKeptAsTypedWhileF1IsKeptWithTwoDecimals) {
  form().RadioButton_PP.SetChecked(true);
  Fill("-1", "-20", "1.004", "2");
  // Check shows f3 3.456 as "3.46" but stores the typed value, 3456 Hz.
  Put(form().Edit_f3, "3.456");
  Put(form().Edit_f4, "5");
  Check();
  EXPECT_TRUE(MemoLines().empty());
  EXPECT_EQ(form().Edit_f3.Text(), "3.46");
  EXPECT_DOUBLE_EQ(Design.F3, 3456.0);
  EXPECT_DOUBLE_EQ(Design.F2, 2000.0);
}

TEST_F(ValueCheckTest, BandEdgesAreCheckedOnlyForBandFilters) {
  // In low pass, f3 is only reformatted and never tested.
  Put(form().Edit_f3, "1");
  Check();
  EXPECT_TRUE(MemoLines().empty());
  EXPECT_EQ(form().Edit_f3.Text(), "1.00");

  form().RadioButton_PP.SetChecked(true);
  Put(form().Edit_f3, "2");
  Check();
  // Band pass needs f2 < f3 < f4; each failed relation marks both of its fields.
  EXPECT_EQ(MemoLines(), Lines{" f3 <= f2"});
  EXPECT_TRUE(Marked(form().Edit_f3));
  EXPECT_TRUE(Marked(form().Edit_f2));

  Put(form().Edit_f3, "3");
  Put(form().Edit_f4, "3");
  Check();
  EXPECT_EQ(MemoLines(), Lines{" f4 <= f3"});
  EXPECT_TRUE(Marked(form().Edit_f3));
  EXPECT_TRUE(Marked(form().Edit_f4));
  EXPECT_FALSE(Marked(form().Edit_f2));
}

TEST_F(ValueCheckTest, SourceResistanceLimits) {
  // 5 and 10000 ohms are both accepted as limits of the range, and 4.99 falls below it.
  for (const char* ok : {"5", "10000"}) {
    Put(form().Edit_Rzdr, ok);
    Check();
    EXPECT_TRUE(MemoLines().empty()) << ok;
  }
  Put(form().Edit_Rzdr, "4.99");
  Check();
  EXPECT_EQ(MemoLines(), Lines{" Source R < 5\xCE\xA9"});
}

TEST_F(ValueCheckTest, ActiveCheckNeverReportsTheSourceResistance) {
  form().RadioButton_Akt.SetChecked(true);
  Check();
  EXPECT_TRUE(MemoLines().empty());
  EXPECT_EQ(form().Edit_Rzdr.Text(), "???");
  EXPECT_TRUE(form().BitBtn_Start.Enabled());
  EXPECT_EQ(form().Width(), 632);
}

// Only a minimum order strictly above the highest turns the order field red, also at a second
// Check of the same values, where the order field does not change and so is not repainted.
TEST_F(ValueCheckTest, OnlyAMinimumOrderAboveTheHighestShowsItInRed) {
  struct Case {
    const char* bmin;
    int min_order;
    int shown;
    ui::TColor font;
  };
  form().RadioButton_But.SetChecked(true);
  // With Butterworth, B min -45 dB needs order 9, the highest, shown in black. -66 dB needs 12,
  // shown as 9 in red while the label keeps 12. Each case runs two Checks, so the second one meets
  // a spinner whose value does not change.
  for (const Case& c : {Case{"-45", 9, 9, ui::clBlack}, Case{"-66", 12, 9, ui::clRed}}) {
    for (int check = 1; check <= 2; ++check) {
      Fill("-1", c.bmin, "1", "2");
      Check();
      EXPECT_EQ(Design.Min_Stupen, c.min_order) << c.bmin;
      EXPECT_EQ(form().Label_Stupen.Caption(), "Order (" + std::to_string(c.min_order) + "):");
      EXPECT_EQ(form().SpinEdit_Stupen.Value(), c.shown) << c.bmin;
      EXPECT_EQ(form().SpinEdit_Stupen.Font().Color(), c.font) << c.bmin << ", Check " << check;
      EXPECT_TRUE(form().BitBtn_Start.Enabled()) << c.bmin;
    }
  }
}

TEST_F(ValueCheckTest, ActiveCheckEnablesTheUniformFieldsTheOrderNeeds) {
  form().RadioButton_Akt.SetChecked(true);
  form().RadioButton_But.SetChecked(true);
  Check();  // Butterworth minimum order 5
  EXPECT_EQ(Design.Min_Stupen, 5);
  // Order 5 needs the second uniform value but not the third, which only order 6 uses.
  EXPECT_TRUE(form().Edit_Hodn2.Enabled());
  EXPECT_FALSE(form().Edit_Hodn3.Enabled());
}

TEST_F(ValueCheckTest, RepeatedCleanCheckConvertsOnlyOnce) {
  // Conversion to Hz and to a power ratio happens once: a second Check on unchanged fields leaves
  // both values exactly as they were.
  Check();
  const double bmax = Design.Bmax;
  const double f1 = Design.F1;
  Check();
  EXPECT_EQ(Design.Bmax, bmax);
  EXPECT_EQ(Design.F1, f1);
}

// Band edges that only the two-decimal rounding brings to 0 or onto f1 would leave the design
// without a finite edge frequency: they are reported like edges typed so.
TEST_F(ValueCheckTest, RoundedBandEdgesAreJudgedToo) {
  // 0.004 rounds to "0.00" and is reported as not above 0; then f2 1.004 rounds onto f1, which is
  // 1.00.
  Fill("-1", "-20", "0.004", "2");
  Check();
  EXPECT_EQ(MemoLines(), Lines{" f1 <= 0kHz"});
  EXPECT_FALSE(form().BitBtn_Start.Enabled());

  Fill("-1", "-20", "1", "1.004");
  Check();
  EXPECT_EQ(MemoLines(), Lines{" f2 <= f1"});
  EXPECT_FALSE(form().BitBtn_Start.Enabled());
}

// Tolerance values whose order cannot be estimated, or that some order would design in values
// that are not finite, keep START off with one message.
TEST_F(ValueCheckTest, OrderOrDesignOutOfRangeKeepsStartDisabled) {
  struct Case {
    const char* name;
    const char* bmax;
    const char* f2;
  };
  // -1e-19 dB gives 10^(1e-20), which rounds to exactly 1.0 as a double; 1e155 for f2 puts the
  // stop-band ratio beyond 1e154.
  const Case cases[] = {
      {"power ratio of B max exactly 1", "-0.0000000000000000001", "2"},
      {"Tchebychev prototype not a number", "-0.000000000000001", "2"},
      {"Tchebychev stop-band ratio beyond 1e154", "-1", "1e155"},
  };
  for (const Case& c : cases) {
    Fill(c.bmax, "-20", "1", c.f2);
    Check();
    // Each case gives only this one message, and the label loses its order.
    EXPECT_EQ(MemoLines(), Lines{" Order out of range"}) << c.name;
    EXPECT_TRUE(form().Memo1.Visible()) << c.name;
    EXPECT_FALSE(form().BitBtn_Start.Enabled()) << c.name;
    EXPECT_EQ(form().Label_Stupen.Caption(), "Order:") << c.name;
  }
}

}  // namespace
}  // namespace tombax::designer

// Option changes and the two window modes, including the forced kHz and high-pass buttons.

#include <gtest/gtest.h>

#include <string>

#include "designer/window_modes.h"
#include "form_fixture.h"

namespace tombax::designer {
namespace {

using OptionChangesTest = FormTest;

// Selecting an approximation button puts the form in passive mode: width 432 and an order limit of
// 9, applied to both Design and the spin edit. It also withdraws START, hides the memo and enables
// the passive-only controls.
TEST_F(OptionChangesTest, PassiveChangeSetsThePassiveMode) {
  form().BitBtn_Start.SetEnabled(true);
  form().Memo1.SetVisible(true);
  form().RadioButton_But.SetChecked(true);
  EXPECT_EQ(form().Width(), 432);
  EXPECT_EQ(Design.Max_Stupen, 9);
  EXPECT_EQ(form().SpinEdit_Stupen.MaxValue(), 9);
  EXPECT_FALSE(form().BitBtn_Start.Enabled());
  EXPECT_FALSE(form().Memo1.Visible());
  EXPECT_EQ(Design.Aprox, 'B');
  EXPECT_TRUE(form().Panel_PiT.Enabled());
  EXPECT_TRUE(form().Edit_Rzdr.Enabled());
}

// Active mode allows only kHz and high-pass, so the previously checked MHz and band-pass buttons
// are unchecked and their whole groups disabled. The four frequency labels switch to kHz, the
// width becomes 632 and the order limit 6. Edit_Rzdr is emptied and disabled, and the uniform
// element defaults to C.
TEST_F(OptionChangesTest, ActiveWithMHzAndBandPassEndsAsActiveHighPassInKHz) {
  form().RadioButton_MHz.SetChecked(true);
  form().RadioButton_PP.SetChecked(true);
  EXPECT_EQ(Design.Jednotka_f, "MHz");
  form().RadioButton_Akt.SetChecked(true);

  EXPECT_TRUE(form().RadioButton_kHz.Checked());
  EXPECT_TRUE(form().RadioButton_HP.Checked());
  EXPECT_FALSE(form().RadioButton_MHz.Enabled());
  EXPECT_FALSE(form().RadioButton_PP.Enabled());
  EXPECT_FALSE(form().RadioButton_PZ.Enabled());
  EXPECT_EQ(Design.Typ, 'A');
  EXPECT_EQ(Design.Druh, 'H');
  EXPECT_EQ(Design.Jednotka_f, "kHz");
  for (TLabel* label : {&form().Label_Hz1, &form().Label_Hz2, &form().Label_Hz3, &form().Label_Hz4}) {
    EXPECT_EQ(label->Caption(), "kHz");
  }
  EXPECT_EQ(form().Width(), 632);
  EXPECT_EQ(Design.Max_Stupen, 6);
  EXPECT_FALSE(form().Panel_PiT.Enabled());
  EXPECT_EQ(form().Edit_Rzdr.Text(), "");
  EXPECT_FALSE(form().Edit_Rzdr.Enabled());
  EXPECT_FALSE(form().Edit_Rzat.Enabled());
  EXPECT_FALSE(form().Edit_f3.Enabled());
  EXPECT_EQ(form().Label_Co1.Caption(), "nF");
  EXPECT_EQ(form().Label_Hodn.Caption(), "Value of uniform C :");
}

// Entering active mode clamps order 8 to the limit 6 in both the spin edit and Design. Order 6
// means three stages, so both extra value fields are enabled. Going back to passive restores the
// limit 9 but keeps the clamped value 6 and the emptied Edit_Rzdr.
TEST_F(OptionChangesTest, ActiveModeLowersOrdersAboveSix) {
  form().SpinEdit_Stupen.SetValue(8);
  EXPECT_EQ(Design.Stupen, 8);
  form().RadioButton_Akt.SetChecked(true);
  EXPECT_EQ(form().SpinEdit_Stupen.Value(), 6);
  EXPECT_EQ(Design.Stupen, 6);
  EXPECT_TRUE(form().Edit_Hodn2.Enabled());
  EXPECT_TRUE(form().Edit_Hodn3.Enabled());

  form().RadioButton_Pas.SetChecked(true);
  EXPECT_EQ(form().Width(), 432);
  EXPECT_EQ(form().SpinEdit_Stupen.MaxValue(), 9);
  EXPECT_EQ(form().SpinEdit_Stupen.Value(), 6);
  EXPECT_TRUE(form().RadioButton_MHz.Enabled());
  EXPECT_TRUE(form().RadioButton_PP.Enabled());
  EXPECT_EQ(form().Edit_Rzdr.Text(), "");
  EXPECT_TRUE(form().Edit_Rzdr.Enabled());
}

// The uniform element's unit caption depends on the pair of frequency unit and element, so each
// change re-labels the unit captions and Label_Hodn names the chosen element.
TEST_F(OptionChangesTest, UniformUnitsFollowFrequencyUnitAndElement) {
  form().RadioButton_Hz.SetChecked(true);
  form().RadioButton_Akt.SetChecked(true);
  EXPECT_EQ(form().Label_Co1.Caption(), "\xC2\xB5" "F");
  form().RadioButton_R.SetChecked(true);
  EXPECT_EQ(form().Label_Co2.Caption(), "M\xCE\xA9");
  EXPECT_EQ(form().Label_Hodn.Caption(), "Value of uniform R :");
  form().RadioButton_kHz.SetChecked(true);
  EXPECT_EQ(form().Label_Co3.Caption(), "k\xCE\xA9");
  form().RadioButton_C.SetChecked(true);
  EXPECT_EQ(form().Label_Co3.Caption(), "nF");
  EXPECT_EQ(form().Label_Hodn.Caption(), "Value of uniform C :");
}

// Unlike other option changes, choosing the uniform element or the order does not withdraw START.
TEST_F(OptionChangesTest, UniformElementAndOrderLeaveStartEnabled) {
  form().RadioButton_Akt.SetChecked(true);
  form().BitBtn_Start.SetEnabled(true);
  form().RadioButton_R.SetChecked(true);
  form().SpinEdit_Stupen.SetValue(5);
  EXPECT_TRUE(form().BitBtn_Start.Enabled());
}

// Min_Stupen is set directly, so order 4 falls below it and the spin edit shows red. Order 4 means
// two stages, so only the second value field is enabled.
TEST_F(OptionChangesTest, OrderFieldShowsRedBelowTheMinimumOrder) {
  Design.Min_Stupen = 5;
  form().SpinEdit_Stupen.SetValue(4);
  EXPECT_EQ(form().SpinEdit_Stupen.Font().Color(), ui::clRed);
  EXPECT_TRUE(form().Edit_Hodn2.Enabled());
  EXPECT_FALSE(form().Edit_Hodn3.Enabled());
  form().SpinEdit_Stupen.SetValue(5);
  EXPECT_EQ(form().SpinEdit_Stupen.Font().Color(), ui::clBlack);
  form().SpinEdit_Stupen.SetValue(4);
  form().RadioButton_Ceb.SetChecked(false);  // no approximation button checked reads as Butterworth
  EXPECT_EQ(Design.Aprox, 'B');
  EXPECT_EQ(form().SpinEdit_Stupen.Font().Color(), ui::clBlack);  // passive mode: black whatever the order
}

// Urci_Pocet_OZ returns the stage count and enables the extra value fields for orders 2 to 6: 2
// and 3 give 1 stage, 4 and 5 give 2, and 6 gives 3. The order of the cases matters, since the
// order-9 check relies on order 6 having just enabled Edit_Hodn3.
TEST_F(OptionChangesTest, StageCountFollowsTheOrder) {
  struct StageCase {
    std::int32_t order;
    std::int32_t stages;
    bool field2;
    bool field3;
  };
  for (const StageCase& c : {StageCase{2, 1, false, false}, StageCase{3, 1, false, false},
                             StageCase{4, 2, true, false}, StageCase{5, 2, true, false},
                             StageCase{6, 3, true, true}}) {
    Design.Stupen = c.order;
    EXPECT_EQ(Urci_Pocet_OZ(), c.stages) << "order " << c.order;
    EXPECT_EQ(form().Edit_Hodn2.Enabled(), c.field2) << "order " << c.order;
    EXPECT_EQ(form().Edit_Hodn3.Enabled(), c.field3) << "order " << c.order;
  }
  Design.Stupen = 9;
  EXPECT_EQ(Urci_Pocet_OZ(), 1);
  EXPECT_TRUE(form().Edit_Hodn3.Enabled());  // left as it was
}

// 'C' is the cascade's uniform-element code held in Topologie, and the next topology button change
// replaces it with that button's code.
TEST_F(OptionChangesTest, AfterActiveStartTopologyCodeReturnsOnNextChange) {
  Design.Topologie = 'C';
  form().RadioButton_T.SetChecked(true);
  EXPECT_EQ(Design.Topologie, 'T');
}

}  // namespace
}  // namespace tombax::designer

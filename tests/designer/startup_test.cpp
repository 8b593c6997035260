// The window right after start-up: layout, initial states, option codes and the END button.

#include <gtest/gtest.h>

#include "designer/window_texts.h"
#include "form_fixture.h"

namespace tombax::designer {
namespace {

using StartupTest = FormTest;

// Counts every control of the window, so adding one to the layout or removing one fails here; the
// position, size and colour that follow are the layout's own values.
TEST_F(StartupTest, WindowHasTheLayoutGeometryAndCaption) {
  EXPECT_EQ(form().Controls().size(), 71u);
  EXPECT_EQ(form().Caption(), "TOMBAX+   v. 1.3  (Oto Bukvar, XQ7ZVB)");
  EXPECT_EQ(form().Left(), 312);
  EXPECT_EQ(form().Top(), 79);
  // No option handler has run: the window keeps the layout's width, not 432 or 632.
  EXPECT_EQ(form().Width(), 444);
  EXPECT_EQ(form().Height(), 494);
  EXPECT_EQ(form().Color(), ui::clCream);
  // Max_Stupen stays 0 until a Check has estimated an order.
  EXPECT_EQ(Design.Max_Stupen, 0);
  EXPECT_EQ(form().Image1.Left(), 1);
  EXPECT_EQ(form().Image1.Top(), 183);
  // The picture is 628 by 178 pixels and sits just below the input area, at top 183 and one pixel
  // in from the left edge.
  EXPECT_EQ(canvas().Width(), 628);
  EXPECT_EQ(canvas().Height(), 178);
  // At left 464 the panel lies beyond the 444-pixel width, so it is outside the window until an
  // option widens it, as the active Check does to 632.
  EXPECT_EQ(form().Panel_doplnky.Left(), 464);
}

TEST_F(StartupTest, OptionCodesComeFromTheCheckedButtons) {
  EXPECT_EQ(Design.Typ, 'P');
  EXPECT_EQ(Design.Druh, 'D');
  EXPECT_EQ(Design.Aprox, 'C');
  EXPECT_EQ(Design.Topologie, 'P');
  // Posledni is 'K' here and stays 'K' after a clean Check, while a START run sets it to 'S'.
  EXPECT_EQ(Design.Posledni, 'K');
}

TEST_F(StartupTest, ControlsStartInTheirLayoutStates) {
  EXPECT_FALSE(form().BitBtn_Start.Enabled());
  EXPECT_FALSE(form().Edit_f3.Enabled());
  EXPECT_FALSE(form().Edit_f4.Enabled());
  EXPECT_FALSE(form().Edit_Hodn2.Enabled());
  EXPECT_FALSE(form().Edit_Hodn3.Enabled());
  EXPECT_TRUE(form().Edit_Rzat.ReadOnly());
  EXPECT_FALSE(form().Memo1.Visible());
  EXPECT_EQ(form().Memo1.Color(), kErrorMark);
  EXPECT_EQ(form().Memo1.Lines().All(), std::vector<std::string>{"  "});
  // The order spinner runs from 2 to 9 and starts at its minimum.
  EXPECT_EQ(form().SpinEdit_Stupen.Value(), 2);
  EXPECT_EQ(form().SpinEdit_Stupen.MinValue(), 2);
  EXPECT_EQ(form().SpinEdit_Stupen.MaxValue(), 9);
  EXPECT_EQ(form().SpinEdit_Stupen.Font().Color(), ui::clBlack);
  EXPECT_TRUE(form().RadioButton_C.Checked());
  EXPECT_FALSE(form().RadioButton_R.Checked());
  EXPECT_EQ(form().Label_Hodn.Caption(), "Value of uniform ");
  EXPECT_EQ(form().Label_Stupen.Caption(), "Order:");
}

TEST_F(StartupTest, ResistanceLabelsShowTheOhmSign) {
  EXPECT_EQ(form().Label_OhmZdr.Caption(), "\xCE\xA9");
  EXPECT_EQ(form().Label_OhmZat.Caption(), "\xCE\xA9");
}

TEST_F(StartupTest, SchemeLabelsComeFromTheUnitNotFromTheFields) {
  // The scheme texts keep short forms such as "-20" and "-1.0", while the field itself shows two
  // decimals.
  EXPECT_EQ(Design.Text_Bmin, "-20");
  EXPECT_EQ(form().Edit_bmin.Text(), "-20.00");
  EXPECT_EQ(Design.Text_Bmax, "-1.0");
  EXPECT_EQ(Design.Text_f1, "1.00");
  EXPECT_EQ(Design.Text_f3, "3.00");
  EXPECT_EQ(Design.Jednotka_f, "kHz");
  EXPECT_EQ(Design.Predpona, "tol_sch-");
  EXPECT_EQ(Design.Cislo_Obr, 0);
}

TEST_F(StartupTest, EndClosesTheWindow) {
  EXPECT_FALSE(form().Closed());
  form().BitBtn_Konec.Click();
  EXPECT_TRUE(form().Closed());
}

TEST_F(StartupTest, ZmenaHidesTheMemo) {
  form().Memo1.SetVisible(true);
  // Zmena accepts a null sender and hides the memo whatever its state.
  form().Zmena(nullptr);
  EXPECT_FALSE(form().Memo1.Visible());
}

}  // namespace
}  // namespace tombax::designer

// The active design as run from the window: fields read, amplification clamped and marked.

#include <gtest/gtest.h>

#include "designer/active_design_run.h"
#include "designer/window_texts.h"
#include "form_fixture.h"

namespace tombax::designer {
namespace {

// Every test starts from the active option applied by Check, with Stupen 3 and Pocet_OZ 1 set
// directly in Design.
class ActiveDesignRunTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form().RadioButton_Akt.SetChecked(true);
    Check();
    Design.Stupen = 3;
    Design.Pocet_OZ = 1;
  }
};

// The amplification ends up in Design.R_Zdroj and must lie in [2, 100]. Unreadable or out-of-range
// text is clamped to the nearer bound, rewritten and marked, while accepted text stays as typed,
// comma included. The field is whitened before each run so no mark carries over between rows.
TEST_F(ActiveDesignRunTest, AmplificationOutsideTwoToHundredIsClampedAndMarked) {
  struct Case {
    const char* typed;
    double used;
    const char* shown;
    bool marked;
  };
  for (const Case& c : {Case{"1.5", 2, "2", true}, Case{"abc", 2, "2", true}, Case{"150", 100, "100", true},
                        Case{"2", 2, "2", false}, Case{"100", 100, "100", false}, Case{"7,5", 7.5, "7,5", false}}) {
    Put(form().Edit_Zesil, c.typed);
    form().Edit_Zesil.SetColor(ui::clWhite);
    Vypocet_Akt();
    EXPECT_EQ(Design.R_Zdroj, c.used) << c.typed;
    EXPECT_EQ(form().Edit_Zesil.Text(), c.shown) << c.typed;
    EXPECT_EQ(form().Edit_Zesil.Color() == kErrorMark, c.marked) << c.typed;
  }
}

// Vypocet_Akt does not clear a mark itself; only the following Check returns the field to white.
TEST_F(ActiveDesignRunTest, MarkStaysUntilTheNextCheck) {
  Put(form().Edit_Zesil, "500");
  Vypocet_Akt();
  ASSERT_EQ(form().Edit_Zesil.Color(), kErrorMark);
  Check();
  EXPECT_EQ(form().Edit_Zesil.Color(), ui::clWhite);
}

// The R choice sets Topologie to 'R', and the field's 10 is read as 10 kΩ.
TEST_F(ActiveDesignRunTest, ReadsTheUniformChoiceAndValues) {
  form().RadioButton_R.SetChecked(true);
  Put(form().Edit_Hodn1, "10");
  Vypocet_Akt();
  EXPECT_EQ(Design.Topologie, 'R');
  EXPECT_DOUBLE_EQ(Design.R_Zatez, 10000.0);  // 10 kΩ
  EXPECT_EQ(Design.Bez_Reseni, 0);
  EXPECT_EQ(form().Edit_Hodn1.Text(), "10");
}

TEST_F(ActiveDesignRunTest, UnusableUniformValueIsRefusedAndMarked) {
  // A value of 0 makes the design fail with Bez_Reseni = 1 and marks the first value field.
  Put(form().Edit_Hodn1, "0");
  Vypocet_Akt();
  EXPECT_EQ(Design.Bez_Reseni, 1);
  EXPECT_EQ(form().Edit_Hodn1.Color(), kErrorMark);
  EXPECT_NE(form().Edit_Hodn2.Color(), kErrorMark);  // not used by one stage
}

}  // namespace
}  // namespace tombax::designer

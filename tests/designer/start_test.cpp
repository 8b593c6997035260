// START: the order guard and its memo line, the stage count, the no-solution picture, repeated
// designs from one Check, and the uniform-value marks that only Check clears.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/passive_output.h"
#include "designer/picture.h"
#include "designer/window_texts.h"
#include "schematic_fixture.h"

namespace tombax::designer {
namespace {

using Lines = std::vector<std::string>;

class StartTest : public SchematicTest {
 protected:
  void Start() { form().BitBtn_Start.Click(); }
  void CheckActive() {
    form().RadioButton_Akt.SetChecked(true);
    Check();
    ASSERT_TRUE(form().BitBtn_Start.Enabled());
  }
  void Retype(TEdit& field, const std::string& keys) {
    Put(field, "");
    Type(field, keys);
  }
  // The picture holds exactly the two no-solution lines on white.
  void ExpectNoSolutionPicture() {
    const ui::TBitmap drawn = Snapshot();
    Smaz_Obr();
    canvas().TextOut(50, 50, "No solution for this schematic.");
    canvas().TextOut(50, 70, "Please change the amplification of OA.");
    const ui::TBitmap reference = Snapshot();
    canvas().CopyRect({0, 0, canvas().Width(), canvas().Height()}, drawn.Canvas(),
                      {0, 0, canvas().Width(), canvas().Height()});
    ExpectPictureEquals(reference);
  }
};

TEST_F(StartTest, DesignsTheOrderOfTheOrderFieldAndStaysEnabled) {
  Check();
  form().SpinEdit_Stupen.SetValue(7);
  Start();
  EXPECT_EQ(Design.Stupen, 7);
  EXPECT_EQ(Design.Posledni, 'S');
  EXPECT_TRUE(form().BitBtn_Start.Enabled());
  EXPECT_FALSE(form().Memo1.Visible());
  EXPECT_TRUE(MemoLines().empty());
  EXPECT_EQ(form().Edit_Rzat.Text(), "50.00");  // odd Tchebychev order: load = source
}

// The order field never goes beyond the highest order, so the guard is reached by lowering the
// highest order behind its back. The message stands once, however often START meets it.
TEST_F(StartTest, OrderAboveTheHighestIsLoweredWithOneMemoLine) {
  Check();
  form().SpinEdit_Stupen.SetValue(5);
  Design.Max_Stupen = 4;
  Start();
  EXPECT_EQ(Design.Stupen, 4);
  EXPECT_EQ(form().SpinEdit_Stupen.Value(), 5);
  EXPECT_TRUE(form().Memo1.Visible());
  EXPECT_EQ(MemoLines(), Lines{"The order > 4 => changed."});
  Start();
  EXPECT_EQ(MemoLines(), Lines{"The order > 4 => changed."});
}

TEST_F(StartTest, StageCountFollowsTheOrder) {
  CheckActive();
  const int stages[] = {1, 1, 2, 2, 3};  // orders 2..6
  for (int order = 2; order <= 6; ++order) {
    form().SpinEdit_Stupen.SetValue(order);
    Start();
    EXPECT_EQ(Design.Pocet_OZ, stages[order - 2]) << "order " << order;
    EXPECT_EQ(Design.Bez_Reseni, 0) << "order " << order;
    EXPECT_EQ(form().Edit_Hodn2.Enabled(), order >= 4) << "order " << order;
    EXPECT_EQ(form().Edit_Hodn3.Enabled(), order == 6) << "order " << order;
  }
}

TEST_F(StartTest, PassiveOrdersAboveSixKeepOneStage) {
  Check();
  for (int order = 7; order <= 9; ++order) {
    form().SpinEdit_Stupen.SetValue(order);
    Start();
    EXPECT_EQ(Design.Pocet_OZ, 1) << "order " << order;
  }
}

TEST_F(StartTest, NoSolutionShowsExactlyTheTwoLines) {
  CheckActive();
  Put(form().Edit_Hodn1, "0");
  Start();
  ASSERT_EQ(Design.Bez_Reseni, 1);
  ExpectNoSolutionPicture();
  EXPECT_TRUE(form().BitBtn_Start.Enabled());
}

// The next design after one without a solution is drawn and listed as if none had come before.
TEST_F(StartTest, DesignAfterNoSolutionIsDrawnAndListed) {
  CheckActive();
  Put(form().Edit_Hodn1, "0");
  Start();
  ASSERT_EQ(Design.Bez_Reseni, 1);

  form().RadioButton_Pas.SetChecked(true);
  Put(form().Edit_Rzdr, "50");
  Check();
  ASSERT_TRUE(form().BitBtn_Start.Enabled());
  Start();
  EXPECT_EQ(Design.Bez_Reseni, 0);
  EXPECT_EQ(form().Edit_Rzat.Text(), "50.00");
  const ui::TBitmap drawn = Snapshot();
  PreparePicture();
  Kresli_Pasivni();
  ExpectPictureEquals(drawn);
}

// Designs that converge, but whose listed values the scaling with the uniform value, its unit
// and the cutoff would carry to 0 or infinity, have no solution: nothing is listed and START
// stays enabled. The uniform value is marked where it alone is at fault.
TEST_F(StartTest, ElementValuesBeyondTheRangeOfDoublesAreNoSolution) {
  struct Case {
    const char* what;
    std::function<void()> enter;  // options and values, all before Check
    bool marked;
  };
  const Case cases[] = {
      // Capacitors of 1e-106 / (2π·1e250) F: below the smallest double. Every value is typed.
      {"high pass in Hz, uniform R",
       [this] {
         for (TRadioButton* option : {&form().RadioButton_HP, &form().RadioButton_But,
                                      &form().RadioButton_Hz, &form().RadioButton_R}) {
           option->SetChecked(true);
         }
         const std::string digits_1e249 = "1" + std::string(249, '0');
         Retype(form().Edit_f1, digits_1e249);
         Retype(form().Edit_f2, digits_1e249 + "0");
         Retype(form().Edit_Hodn1, "1" + std::string(100, '0'));
       },
       false},
      // Resistors of 1 / 1e-309 ohm and more: beyond the largest double. The uniform value is
      // a text that only the program itself can put into the field.
      {"low pass in kHz, uniform C",
       [this] {
         for (TRadioButton* option : {&form().RadioButton_DP, &form().RadioButton_Ceb,
                                      &form().RadioButton_kHz, &form().RadioButton_C}) {
           option->SetChecked(true);
         }
         Retype(form().Edit_f1, "1");
         Retype(form().Edit_f2, "2");
         Put(form().Edit_Hodn1, "1e-300");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form().RadioButton_Akt.SetChecked(true);
    c.enter();
    Check();
    ASSERT_EQ(MemoLines(), Lines{});
    ASSERT_TRUE(form().BitBtn_Start.Enabled());
    Start();
    EXPECT_EQ(Design.Bez_Reseni, 1);
    ExpectNoSolutionPicture();
    EXPECT_TRUE(form().BitBtn_Start.Enabled());
    EXPECT_EQ(form().Edit_Hodn1.Color() == kErrorMark, c.marked);
  }
}

TEST_F(StartTest, PressedTwiceDrawsTheSamePicture) {
  for (bool active : {false, true}) {
    (active ? form().RadioButton_Akt : form().RadioButton_Pas).SetChecked(true);
    Check();
    Start();
    const ui::TBitmap first = Snapshot();
    Start();
    ExpectPictureEquals(first);
  }
}

// Neither the order field nor the uniform R/C choice withdraws START: each gives a new design
// from the same checked values.
TEST_F(StartTest, OrderAndUniformChoiceGiveNewDesignsWithoutCheck) {
  CheckActive();
  Start();
  EXPECT_EQ(Design.Stupen, 3);
  EXPECT_EQ(Design.Topologie, 'C');
  form().SpinEdit_Stupen.SetValue(5);
  form().RadioButton_R.SetChecked(true);
  ASSERT_TRUE(form().BitBtn_Start.Enabled());
  Start();
  EXPECT_EQ(Design.Stupen, 5);
  EXPECT_EQ(Design.Topologie, 'R');
  EXPECT_EQ(Design.Bez_Reseni, 0);
}

// A refused uniform value stays marked until the next Check, which clears it with the other
// marks; the corrected value then designs.
TEST_F(StartTest, CheckClearsTheMarkOfARefusedUniformValue) {
  CheckActive();
  form().SpinEdit_Stupen.SetValue(2);
  Put(form().Edit_Hodn1, "0");
  Start();
  ASSERT_EQ(Design.Bez_Reseni, 1);
  EXPECT_EQ(form().Edit_Hodn1.Color(), kErrorMark);
  Put(form().Edit_Hodn1, "10");
  Check();
  EXPECT_EQ(form().Edit_Hodn1.Color(), ui::clWhite);
  form().SpinEdit_Stupen.SetValue(2);
  Start();
  EXPECT_EQ(Design.Bez_Reseni, 0);
  EXPECT_EQ(form().Edit_Hodn1.Color(), ui::clWhite);
}

// Uniform values so small that their scaled value is 0 or, for a high pass, its reciprocal
// infinite are refused like 0.
TEST_F(StartTest, UniformValuesLostInScalingAreRefused) {
  struct Case {
    TRadioButton& type;
    const char* value;
  };
  for (const Case& c : {Case{form().RadioButton_DP, "1e-320"}, Case{form().RadioButton_HP, "1.33e-322"}}) {
    c.type.SetChecked(true);
    CheckActive();
    Put(form().Edit_Hodn1, c.value);
    Start();
    EXPECT_EQ(Design.Bez_Reseni, 1) << c.value;
    EXPECT_EQ(form().Edit_Hodn1.Color(), kErrorMark) << c.value;
  }
}

}  // namespace
}  // namespace tombax::designer

// The value fields' key handler: the key filter, START withdrawal, memo hiding, Enter re-read.

#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"

namespace tombax::designer {
namespace {

using NumberFieldsTest = FormTest;

TEST_F(NumberFieldsTest, KeyFilterLetsOnlyNumberKeysThrough) {
  struct KeyCase {
    char key;
    bool passes;
  };
  const KeyCase cases[] = {{'0', true}, {'9', true}, {',', true}, {'-', true}, {'.', true},
                           {ui::kKeyBackspace, true}, {ui::kKeyEnter, true},
                           {'a', false}, {' ', false}, {'+', false}, {'e', false}, {'E', false},
                           {'/', false}, {'*', false}, {'\t', false}};
  for (const KeyCase& c : cases) {
    char key = c.key;
    form().Precti_Hodnotu(&form().Edit_f1, key);
    EXPECT_EQ(key, c.passes ? c.key : 0) << "key code " << static_cast<int>(c.key);
  }
}

TEST_F(NumberFieldsTest, TypingLettersLeavesTheFieldUnchanged) {
  Put(form().Edit_bmin, "");
  Type(form().Edit_bmin, "-2a0 e+5");
  EXPECT_EQ(form().Edit_bmin.Text(), "-205");
}

TEST_F(NumberFieldsTest, EveryKeyInEveryFieldWithdrawsStartAndHidesTheMemo) {
  for (TEdit* field : {&form().Edit_bmax, &form().Edit_Zesil, &form().Edit_Hodn1, &form().Edit_Rzat}) {
    for (char key : {'x', '5', ui::kKeyBackspace}) {
      form().BitBtn_Start.SetEnabled(true);
      form().Memo1.SetVisible(true);
      char k = key;
      form().Precti_Hodnotu(field, k);
      EXPECT_FALSE(form().BitBtn_Start.Enabled()) << field->Name();
      EXPECT_FALSE(form().Memo1.Visible()) << field->Name();
    }
  }
}

TEST_F(NumberFieldsTest, EnterStoresNormalisedLabelsAndKeepsTheFieldText) {
  Put(form().Edit_f1, "1,5");
  Put(form().Edit_bmin, "abc");
  PressEnter(form().Edit_Zesil);
  EXPECT_EQ(Design.Text_f1, "1.50");
  EXPECT_EQ(form().Edit_f1.Text(), "1,5");
  EXPECT_EQ(Design.Text_Bmin, "???");
  EXPECT_EQ(form().Edit_bmin.Text(), "abc");
  EXPECT_EQ(Design.Text_Bmax, "-1.00");
  EXPECT_EQ(Design.Text_f3, "3.00");  // read although disabled
  EXPECT_FALSE(form().Memo1.Visible());
}

TEST_F(NumberFieldsTest, KeysOtherThanEnterDoNotRedraw) {
  Put(form().Edit_f1, "7");
  Type(form().Edit_f1, "1");
  EXPECT_EQ(Design.Text_f1, "1.00");
}

}  // namespace
}  // namespace tombax::designer

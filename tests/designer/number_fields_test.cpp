// The value fields' key handler: the key filter, START withdrawal, memo hiding, Enter re-read;
// and every change of a field by the user (typing, pasting, deleting) going through it.

#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"

namespace tombax::designer {
namespace {

using NumberFieldsTest = FormTest;

// Precti_Hodnotu takes the key by reference and rejects a key by setting it to 0. Each case checks
// that the key comes back either unchanged or as 0. Both ',' and '.' pass, but '+', 'e' and 'E' do
// not, so an exponent form can never be typed.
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
    // The handler is called directly with Edit_f1 as the sender, so only its decision on the key
    // is checked and the field's text is not involved.
    form().Precti_Hodnotu(&form().Edit_f1, key);
    EXPECT_EQ(key, c.passes ? c.key : 0) << "key code " << static_cast<int>(c.key);
  }
}

TEST_F(NumberFieldsTest, TypingLettersLeavesTheFieldUnchanged) {
  Put(form().Edit_bmin, "");
  // Type goes through TypeKey, so the filter applies: 'a', the space, 'e' and '+' are dropped,
  // which leaves "-205".
  Type(form().Edit_bmin, "-2a0 e+5");
  EXPECT_EQ(form().Edit_bmin.Text(), "-205");
}

// Rejected keys such as 'x' also withdraw START and hide the memo, so these effects happen
// whatever the filter decides, including in Edit_Rzat.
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

// The field now holds "71", yet the label keeps the fresh form's "1.00", because only Enter
// re-reads.
TEST_F(NumberFieldsTest, KeysOtherThanEnterDoNotRedraw) {
  Put(form().Edit_f1, "7");
  Type(form().Edit_f1, "1");
  EXPECT_EQ(Design.Text_f1, "1.00");
}

// ReplaceText stands for user edits that bypass TypeKey, such as pasting and deleting. The same
// filter still strips them: "1a2,5x" becomes "12,5" and "+5e1" becomes "51". A replacement made
// only of rejected characters leaves the text as it was, and the read-only field keeps its text,
// but START is withdrawn in every case.
TEST_F(NumberFieldsTest, EveryChangeOfAFieldByTheUserWithdrawsStartAndHidesTheMemo) {
  struct Case {
    const char* what;
    const char* field;
    std::string text;  // put into the field after Check
    int start;
    int count;
    std::string inserted;
    std::string after;
  };
  const Case cases[] = {
      {"letter outside ASCII typed", "Edit_f1", "1.00", 4, 0, "\u00F6", "1.00"},
      {"euro sign typed over the text", "Edit_f1", "1.00", 0, 4, "\u20AC", "1.00"},
      {"paste into an empty field", "Edit_f1", "", 0, 0, "1a2,5x", "12,5"},
      {"paste over a selection", "Edit_Zesil", "2.0", 0, 3, "+5e1", "51"},
      {"deletion", "Edit_f1", "1.00", 0, 1, "", ".00"},
      {"paste into the read-only field", "Edit_Rzat", "50", 2, 0, "7", "50"},
      {"deletion in the read-only field", "Edit_Rzat", "50", 0, 2, "", "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case reruns SetUp so that it starts from a newly created form.
    SetUp();
    // Check comes first so that START is enabled, which is the precondition asserted below.
    Check();
    TEdit& field = form().Component<TEdit>(c.field);
    Put(field, c.text);
    ASSERT_TRUE(form().BitBtn_Start.Enabled());  // the program's own change withdraws nothing
    form().Memo1.SetVisible(true);
    field.ReplaceText(c.start, c.count, c.inserted);
    EXPECT_EQ(field.Text(), c.after);
    EXPECT_FALSE(form().BitBtn_Start.Enabled());
    EXPECT_FALSE(form().Memo1.Visible());
  }
}

// Check writes normalised texts back into the fields as program changes, for example "-20" becomes
// "-20.00", so START survives.
TEST_F(NumberFieldsTest, ChecksOwnNormalisedTextsLeaveStartEnabled) {
  Put(form().Edit_f1, "1,5");
  Put(form().Edit_bmin, "-20");
  Check();
  EXPECT_EQ(form().Edit_f1.Text(), "1.50");
  EXPECT_EQ(form().Edit_bmin.Text(), "-20.00");
  EXPECT_TRUE(form().BitBtn_Start.Enabled());
}

}  // namespace
}  // namespace tombax::designer

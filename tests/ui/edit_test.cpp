// The edit field: key presses pass through OnKeyPress, which may swallow them; typing edits
// the text only for keys that got through to an enabled, writable field.

#include <gtest/gtest.h>

#include "ui/controls.h"

namespace tombax::ui {
namespace {

// A handler that lets digits and control keys through and swallows everything else.
void DigitsOnly(TControl*, char& key) {
  if ((key < '0' || key > '9') && key != kKeyBackspace && key != kKeyEnter) key = 0;
}

TEST(Edit, KeyPressReturnsTheKeyAsTheHandlerLeftIt) {
  TEdit edit("Edit_f1");
  EXPECT_EQ(edit.KeyPress('x'), 'x');  // no handler: every key passes
  edit.OnKeyPress = DigitsOnly;
  EXPECT_EQ(edit.KeyPress('7'), '7');
  EXPECT_EQ(edit.KeyPress('x'), 0);
}

struct TypeCase {
  const char* name;
  std::string text;
  char key;
  bool enabled;
  bool read_only;
  bool reached;
  std::string after;
};

TEST(Edit, TypingChangesTheTextOnlyWhenTheKeyGetsThrough) {
  const std::vector<TypeCase> cases = {
      {"digit appended", "1.0", '5', true, false, true, "1.05"},
      {"swallowed key", "1.0", 'x', true, false, false, "1.0"},
      {"backspace", "1.05", kKeyBackspace, true, false, true, "1.0"},
      {"backspace removes a whole UTF-8 character", "50\u03A9", kKeyBackspace, true, false, true, "50"},
      {"backspace on empty text", "", kKeyBackspace, true, false, true, ""},
      {"enter leaves the text", "1.0", kKeyEnter, true, false, true, "1.0"},
      {"read-only field", "50", '5', true, true, false, "50"},
      {"disabled field", "3.00", '5', false, false, false, "3.00"},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEdit edit("Edit_f1");
    edit.SetText(c.text);
    edit.SetEnabled(c.enabled);
    edit.SetReadOnly(c.read_only);
    int presses = 0;
    edit.OnKeyPress = [&](TControl* sender, char& key) {
      ++presses;
      DigitsOnly(sender, key);
    };
    EXPECT_EQ(edit.TypeKey(c.key), c.reached);
    EXPECT_EQ(edit.Text(), c.after);
    EXPECT_EQ(presses, 1);  // the handler sees every key, also in a read-only field
  }
}

}  // namespace
}  // namespace tombax::ui

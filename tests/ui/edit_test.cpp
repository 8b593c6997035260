// The edit field: key presses pass through OnKeyPress, which may swallow them; typing, pasting
// and deleting edit the text only for what got through to an enabled, writable field.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/utf8_text.h"

namespace tombax::ui {
namespace {

// A handler that lets digits and control keys through and swallows everything else.
void DigitsOnly(TControl*, char& key) {
  if ((key < '0' || key > '9') && key != kKeyBackspace && key != kKeyEnter) key = 0;
}

// A field holding the text in the given state, whose handler records every key it is offered
// before the filter decides on it.
class RecordingEdit {
 public:
  RecordingEdit(const std::string& text, bool enabled, bool read_only, TKeyPressEvent filter) {
    edit.SetText(text);
    edit.SetEnabled(enabled);
    edit.SetReadOnly(read_only);
    edit.OnKeyPress = [this, filter](TControl* sender, char& key) {
      keys.push_back(key);
      filter(sender, key);
    };
  }

  TEdit edit{"Edit_f1"};
  std::vector<char> keys;
};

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
    RecordingEdit field(c.text, c.enabled, c.read_only, DigitsOnly);
    EXPECT_EQ(field.edit.TypeKey(c.key), c.reached);
    EXPECT_EQ(field.edit.Text(), c.after);
    // The handler sees every key, also in a read-only field.
    EXPECT_EQ(field.keys, std::vector<char>{c.key});
  }
}

// Passes every key, the substitute for characters outside ASCII too.
void AnyKey(TControl*, char&) {}

// Digits only, and "x" turned into "7".
void DigitsAndXAsSeven(TControl* sender, char& key) {
  if (key == 'x') key = '7';
  DigitsOnly(sender, key);
}

// Passes everything but Backspace: no deletion gets through.
void NoBackspace(TControl*, char& key) {
  if (key == kKeyBackspace) key = 0;
}

struct ReplaceCase {
  const char* name;
  std::string text;
  int start;
  int count;
  std::string inserted;
  TKeyPressEvent handler;
  std::optional<int> result;
  std::string after;
  std::vector<char> keys;  // as offered to the handler
  bool read_only = false;
  bool enabled = true;
};

TEST(Edit, ReplacingTextOffersEveryCharacterAndEveryDeletionAsAKey) {
  const std::vector<ReplaceCase> cases = {
      {"paste keeps what the handler passes", "", 0, 0, "1a2", DigitsOnly, 2, "12", {'1', 'a', '2'}},
      {"replaced key enters as the handler left it", "1", 1, 0, "x", DigitsAndXAsSeven, 1, "17", {'x'}},
      {"typed over a selection", "1.05", 1, 2, "9", DigitsOnly, 1, "195", {'9'}},
      {"swallowed key keeps the selection", "1.05", 1, 2, "a", DigitsOnly, std::nullopt, "1.05", {'a'}},
      {"character outside ASCII offered as the substitute", "12", 2, 0, "ö", DigitsOnly,
       std::nullopt, "12", {kKeySubstitute}},
      {"passed substitute enters the character itself", "12", 1, 0, "ö€", AnyKey, 2,
       "1ö€2", {kKeySubstitute, kKeySubstitute}},
      {"pasted control characters are no keys", "", 0, 0, "1\r2\b", DigitsOnly, 2, "12",
       {'1', kKeySubstitute, '2', kKeySubstitute}},
      {"deletion offered as Backspace", "1.05", 1, 2, "", DigitsOnly, 0, "15", {kKeyBackspace}},
      {"swallowed Backspace keeps the text", "1.05", 1, 2, "", NoBackspace, std::nullopt, "1.05",
       {kKeyBackspace}},
      {"positions count UTF-8 characters", "5Ω0", 1, 1, "", DigitsOnly, 0, "50", {kKeyBackspace}},
      {"insertion behind a UTF-8 character", "Ω", 1, 0, "5", DigitsOnly, 1, "Ω5", {'5'}},
      {"range limited to the text", "12", 1, 9, "", DigitsOnly, 0, "1", {kKeyBackspace}},
      {"start limited to the text", "12", 7, 0, "3", DigitsOnly, 1, "123", {'3'}},
      {"nothing deleted or inserted raises nothing", "12", 1, 0, "", DigitsOnly, std::nullopt, "12", {}},
      {"deletion behind the text raises nothing", "12", 2, 3, "", DigitsOnly, std::nullopt, "12", {}},
      {"read-only field hears the keys and keeps its text", "50", 0, 2, "3", DigitsOnly,
       std::nullopt, "50", {'3'}, true},
      {"read-only field hears a deletion and keeps its text", "50", 0, 2, "", DigitsOnly,
       std::nullopt, "50", {kKeyBackspace}, true},
      {"disabled field keeps its text", "3.00", 0, 1, "", DigitsOnly, std::nullopt, "3.00",
       {kKeyBackspace}, false, false},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingEdit field(c.text, c.enabled, c.read_only, c.handler);
    EXPECT_EQ(field.edit.ReplaceText(c.start, c.count, c.inserted), c.result);
    EXPECT_EQ(field.edit.Text(), c.after);
    EXPECT_EQ(field.keys, c.keys);
  }
}

// The field holds at most kEditTextLimit bytes, as the entry that shows it: an insertion is cut
// after the last whole character that fits, and every character is still offered as a key.
TEST(Edit, HoldsNoMoreThanTheEntryLimit) {
  const std::string full(kEditTextLimit, '1');
  const std::string almost_full(kEditTextLimit - 1, '1');
  struct Case {
    const char* name;
    std::string text;
    int start;
    int count;
    std::string inserted;
    std::optional<int> result;
    std::string after;
  };
  const Case cases[] = {
      {"long paste is cut", "", 0, 0, std::string(100000, '7'), static_cast<int>(kEditTextLimit),
       std::string(kEditTextLimit, '7')},
      {"paste into a nearly full field takes what fits", almost_full, 0, 0, "234", 1,
       "2" + almost_full},
      {"key into a full field changes nothing", full, 3, 0, "5", std::nullopt, full},
      {"a character that does not fit whole stays out", almost_full, 0, 0, "\u03A9",
       std::nullopt, almost_full},
      {"typing over a selection of a full field", full, 0, 1, "99", 1, "9" + almost_full},
      {"deletion from a full field", full, 0, 1, "", 0, almost_full},
      {"deleting all of a full field", full, 0, static_cast<int>(kEditTextLimit), "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingEdit field(c.text, true, false, [](TControl*, char&) {});
    EXPECT_EQ(field.edit.ReplaceText(c.start, c.count, c.inserted), c.result);
    EXPECT_EQ(field.edit.Text().size(), c.after.size());  // names the sizes, not the digits
    EXPECT_TRUE(field.edit.Text() == c.after);
    EXPECT_EQ(field.keys.size(), c.inserted.empty() ? 1U : CharactersOf(c.inserted).size());
  }
}

TEST(Edit, ProgramTextIsCutToTheEntryLimitToo) {
  TEdit edit("Edit_f1");
  edit.SetText(std::string(70000, '3'));
  EXPECT_TRUE(edit.Text() == std::string(kEditTextLimit, '3')) << edit.Text().size();
  // "Ω" takes two bytes: the one that would end past the limit goes whole.
  edit.SetText(std::string(kEditTextLimit - 1, '3') + "\u03A9");
  EXPECT_TRUE(edit.Text() == std::string(kEditTextLimit - 1, '3')) << edit.Text().size();
  edit.SetCaption(std::string(70000, '4'));  // as a window layout sets it
  EXPECT_TRUE(edit.Text() == std::string(kEditTextLimit, '4')) << edit.Text().size();
}

}  // namespace
}  // namespace tombax::ui

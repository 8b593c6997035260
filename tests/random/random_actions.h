#pragma once
// The actions of a user hammering on the main window, drawn from a seeded generator: a click on
// any option button, keys and pastes into any value field, texts from a table of hard cases,
// Check, the order field at any value, START and Save pict.

#include <cstdint>
#include <string>
#include <vector>

namespace tombax::random_use {

enum class ActionKind {
  ClickRadio,   // a click on the radio button `target`
  TypeKey,      // key `key` (printable ASCII, Backspace or Enter) typed at the end of field `target`
  TypeText,     // one character outside ASCII (`text`) typed at the end of field `target`
  ReplaceText,  // characters first..first+count of field `target` replaced by `text` (paste, cut)
  SetText,      // the text of field `target` set to `text` by other means than the keyboard
  FillValues,   // every value field set to the texts of `fields`: values that pass Check
  Check,
  SetOrder,     // the order field set to `first`
  Start,
  Save,         // Save pict.; with `count` 1 a folder stands where the file would go
};

struct Action {
  ActionKind kind;
  int target = 0;
  char key = 0;
  int first = 0;
  int count = 0;
  std::string text;
  std::vector<std::string> fields;  // FillValues: one text for each of kValueFields
};

// Names of the controls the actions aim at, by target number.
extern const std::vector<std::string> kRadioButtons;
extern const std::vector<std::string> kValueFields;

// `length` actions drawn from the seed; the same seed always gives the same actions.
std::vector<Action> RandomActions(std::uint32_t seed, std::size_t length);

// One line a person can read: "type '5' into Edit_f1", "Check".
std::string Describe(const Action& action);

}  // namespace tombax::random_use

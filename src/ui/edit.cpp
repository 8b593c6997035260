// The one-line text field: text, read-only state, and the user's changes of the text through
// the key-press event, within the entry's size limit.

#include <algorithm>

#include "ui/controls.h"
#include "ui/utf8_text.h"

namespace tombax::ui {
namespace {

bool IsPrintableAscii(char c) { return c >= ' ' && c <= '~'; }

// The key that a character is offered to the key-press event as.
char KeyFor(const std::string& character) {
  return character.size() == 1 && IsPrintableAscii(character[0]) ? character[0] : kKeySubstitute;
}

// What enters the text for a character whose key the handler left as `left`: the character
// itself when the key is unchanged, the handler's printable ASCII replacement, or nothing.
std::string Entering(const std::string& character, char left) {
  if (left == KeyFor(character)) return character;
  if (IsPrintableAscii(left)) return std::string(1, left);
  return "";
}

}  // namespace

void TEdit::SetText(const std::string& text) {
  StoreCaption(CutToBytes(text, kEditTextLimit), Property::Text);
}

void TEdit::SetReadOnly(bool read_only) {
  if (read_only == read_only_) return;
  read_only_ = read_only;
  Notify(Property::ReadOnly);
}

char TEdit::KeyPress(char key) {
  const TKeyPressEvent handler = OnKeyPress;  // the handler may rebind the event
  if (handler) handler(this, key);
  return key;
}

bool TEdit::TypeKey(char key) {
  const int length = CharacterCount(Text());
  if (key == kKeyBackspace && length > 0) return ReplaceText(length - 1, 1, "").has_value();
  if (key == kKeyBackspace || key == kKeyEnter) return KeyPress(key) != 0 && Editable();
  return ReplaceText(length, 0, std::string(1, key)).has_value();
}

std::optional<int> TEdit::ReplaceText(int start, int count, const std::string& inserted) {
  const int length = CharacterCount(Text());
  start = std::clamp(start, 0, length);
  count = std::clamp(count, 0, length - start);
  std::string entered;
  for (const std::string& character : CharactersOf(inserted)) {
    entered += Entering(character, KeyPress(KeyFor(character)));
  }
  const bool deletion_only = inserted.empty() && count > 0;
  const bool got_through =
      deletion_only ? KeyPress(kKeyBackspace) == kKeyBackspace : !entered.empty();
  if (!got_through || !Editable()) return std::nullopt;
  // A handler may have changed the text meanwhile; the range applies to the text as it is now.
  std::string text = Text();
  const std::size_t from = ByteOffsetOf(text, start);
  const std::size_t removed = ByteOffsetOf(text, start + count) - from;
  const std::size_t kept = text.size() - removed;
  entered = CutToBytes(entered, kept < kEditTextLimit ? kEditTextLimit - kept : 0);
  if (entered.empty() && removed == 0) return std::nullopt;
  text.replace(from, removed, entered);
  SetText(text);
  return CharacterCount(entered);
}

}  // namespace tombax::ui

// The one-line text field: text, read-only state and typing through the key-press event.

#include "ui/controls.h"

namespace tombax::ui {
namespace {

// Removes the last UTF-8 character (a lead byte and its continuation bytes 10xxxxxx), so that
// Backspace never leaves half of a multi-byte character behind.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) return;
  }
}

}  // namespace

void TEdit::SetText(const std::string& text) { StoreCaption(text, Property::Text); }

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
  const char entered = KeyPress(key);
  if (entered == 0 || !Enabled() || ReadOnly()) return false;
  if (entered == kKeyEnter) return true;
  std::string text = Text();
  if (entered == kKeyBackspace) {
    RemoveLastCharacter(text);
  } else {
    text.push_back(entered);
  }
  SetText(text);
  return true;
}

}  // namespace tombax::ui

#pragma once
// Which keys an edit's model hears of: the character a key types, and the control keys.

#include <optional>
#include <string>

namespace tombax::gtk {

// The character the key types, as UTF-8: printable ASCII (the keypad's digits too) or any
// other printable character (ö, €); empty for every key that types none (Backspace, Enter,
// Tab, Escape, Delete, arrows, function keys, dead keys).
std::string TypedCharacter(unsigned keyval);

// Backspace (#8) or Enter (#13, also the keypad's Enter); nothing for every other key.
std::optional<char> ControlKey(unsigned keyval);

}  // namespace tombax::gtk

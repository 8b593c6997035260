#pragma once
// Which keys reach an edit's key-press event as characters, and which key types a character.

#include <optional>

namespace tombax::gtk {

// The character a GDK key value stands for: printable ASCII, Backspace (#8) or Enter (#13,
// also the keypad's Enter). Every other key (arrows, Delete, Tab, Escape, function keys,
// letters outside ASCII) is no character and stays with the widget.
std::optional<char> KeyChar(unsigned keyval);

// The GDK key value that types the character; nothing when no key types it.
std::optional<unsigned> KeyvalOf(char c);

}  // namespace tombax::gtk

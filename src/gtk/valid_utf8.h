#pragma once
// Texts handed to GTK must be UTF-8; a model text that is not shows replacement characters.

#include <string>

namespace tombax::gtk {

// The text itself when it is valid UTF-8; otherwise each invalid byte sequence becomes U+FFFD.
std::string ValidUtf8(const std::string& text);

}  // namespace tombax::gtk

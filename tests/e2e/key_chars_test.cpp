// Which keys reach an edit's key-press event as characters, and back.

#include "gtk/key_chars.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

namespace tombax::gtk {
namespace {

TEST(KeyCharsTest, CharacterKeysArePrintableAsciiBackspaceAndEnter) {
  struct Case {
    const char* what;
    unsigned keyval;
    std::optional<char> key;
  };
  const Case cases[] = {
      {"letter", GDK_a, 'a'},
      {"digit", GDK_7, '7'},
      {"keypad digit", GDK_KP_5, '5'},
      {"comma", GDK_comma, ','},
      {"space", GDK_space, ' '},
      {"backspace", GDK_BackSpace, '\b'},
      {"return", GDK_Return, '\r'},
      {"keypad enter", GDK_KP_Enter, '\r'},
      {"arrow", GDK_Left, std::nullopt},
      {"delete", GDK_Delete, std::nullopt},
      {"tab", GDK_Tab, std::nullopt},
      {"escape", GDK_Escape, std::nullopt},
      {"letter outside ASCII", GDK_eacute, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyChar(c.keyval), c.key) << c.what;
}

TEST(KeyCharsTest, EveryCharacterKeyTypesItsCharacterBack) {
  for (int code = 0; code < 128; ++code) {
    const char c = static_cast<char>(code);
    const std::optional<unsigned> keyval = KeyvalOf(c);
    if (keyval) {
      EXPECT_EQ(KeyChar(*keyval), c) << code;
    } else {
      EXPECT_TRUE(code < 0x20 || code == 0x7F) << code;
    }
  }
  EXPECT_FALSE(KeyvalOf(0).has_value());
}

}  // namespace
}  // namespace tombax::gtk

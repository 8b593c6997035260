// Which keys an edit's model hears of: the characters keys type and the control keys.

#include "gtk/key_chars.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

namespace tombax::gtk {
namespace {

// TypedCharacter gives the key's character as UTF-8, or an empty string when the key types
// nothing; ControlKey gives '\b' for Backspace, '\r' for Return and keypad Enter, and nothing
// otherwise.
TEST(KeyCharsTest, KeysTypeTheirCharacterOrAreControlKeysOrNeither) {
  struct Case {
    const char* what;
    unsigned keyval;
    std::string typed;
    std::optional<char> control;
  };
  // Keys outside ASCII, such as the euro sign and superscript two, still type their character,
  // while Delete, arrows, Tab, Escape and dead keys are neither typed nor control keys.
  const Case cases[] = {
      {"letter", GDK_a, "a", std::nullopt},
      {"digit", GDK_7, "7", std::nullopt},
      {"keypad digit", GDK_KP_5, "5", std::nullopt},
      {"keypad decimal point", GDK_KP_Decimal, ".", std::nullopt},
      {"comma", GDK_comma, ",", std::nullopt},
      {"space", GDK_space, " ", std::nullopt},
      {"letter outside ASCII", GDK_odiaeresis, "\u00F6", std::nullopt},
      {"euro sign", GDK_EuroSign, "\u20AC", std::nullopt},
      {"superscript two", GDK_twosuperior, "\u00B2", std::nullopt},
      {"backspace", GDK_BackSpace, "", '\b'},
      {"return", GDK_Return, "", '\r'},
      {"keypad enter", GDK_KP_Enter, "", '\r'},
      {"arrow", GDK_Left, "", std::nullopt},
      {"delete", GDK_Delete, "", std::nullopt},
      {"tab", GDK_Tab, "", std::nullopt},
      {"escape", GDK_Escape, "", std::nullopt},
      {"dead accent", GDK_dead_acute, "", std::nullopt},
  };
  // Each key is checked against both functions, so it must match in what it types and in whether
  // it is a control key.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TypedCharacter(c.keyval), c.typed);
    EXPECT_EQ(ControlKey(c.keyval), c.control);
  }
}

}  // namespace
}  // namespace tombax::gtk

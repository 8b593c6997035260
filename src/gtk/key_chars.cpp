// Key values to the characters they type and to the control keys of an edit's key-press event.

#include "gtk/key_chars.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include "ui/events.h"

namespace tombax::gtk {
namespace {

// Control characters: C0 (below the blank), DEL and C1; no key types them as text.
bool IsControlCharacter(gunichar code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

std::string TypedCharacter(unsigned keyval) {
  const gunichar code = gdk_keyval_to_unicode(keyval);
  if (IsControlCharacter(code)) return "";
  gchar utf8[6];
  return std::string(utf8, static_cast<std::size_t>(g_unichar_to_utf8(code, utf8)));
}

std::optional<char> ControlKey(unsigned keyval) {
  switch (keyval) {
    case GDK_BackSpace: return ui::kKeyBackspace;
    case GDK_Return:
    case GDK_KP_Enter:
    case GDK_ISO_Enter: return ui::kKeyEnter;
    default: return std::nullopt;
  }
}

}  // namespace tombax::gtk

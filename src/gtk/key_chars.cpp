// Key values to the characters of an edit's key-press event, and back.

#include "gtk/key_chars.h"

#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include "ui/events.h"

namespace tombax::gtk {
namespace {

constexpr gunichar kFirstPrintable = 0x20;
constexpr gunichar kLastPrintable = 0x7E;

}  // namespace

std::optional<char> KeyChar(unsigned keyval) {
  switch (keyval) {
    case GDK_BackSpace: return ui::kKeyBackspace;
    case GDK_Return:
    case GDK_KP_Enter:
    case GDK_ISO_Enter: return ui::kKeyEnter;
    default: break;
  }
  const gunichar code = gdk_keyval_to_unicode(keyval);
  if (code < kFirstPrintable || code > kLastPrintable) return std::nullopt;
  return static_cast<char>(code);
}

std::optional<unsigned> KeyvalOf(char c) {
  if (c == ui::kKeyBackspace) return GDK_BackSpace;
  if (c == ui::kKeyEnter) return GDK_Return;
  const auto code = static_cast<gunichar>(static_cast<unsigned char>(c));
  if (code < kFirstPrintable || code > kLastPrintable) return std::nullopt;
  return gdk_unicode_to_keyval(code);
}

}  // namespace tombax::gtk

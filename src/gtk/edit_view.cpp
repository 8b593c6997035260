// The edit field's widget, its key filter through the model's key-press event, and its text.

#include "gtk/edit_view.h"

#include <gtk/gtk.h>

#include <string>

#include "gtk/event_gate.h"
#include "gtk/key_chars.h"
#include "gtk/valid_utf8.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

// Keys held with Ctrl or Alt are shortcuts (clipboard, accelerators), not typed characters.
constexpr guint kShortcutModifiers = GDK_CONTROL_MASK | GDK_MOD1_MASK;

gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer view) {
  if ((event->state & kShortcutModifiers) != 0) return FALSE;
  unsigned keyval = event->keyval;
  const bool swallowed = static_cast<EditView*>(view)->KeyPressed(keyval);
  event->keyval = keyval;
  return swallowed ? TRUE : FALSE;
}

void OnChanged(GtkEditable*, gpointer view) { static_cast<EditView*>(view)->TextEdited(); }

}  // namespace

EditView::EditView(ui::TEdit& edit, ViewHost& host)
    : ControlView(edit, gtk_entry_new()), edit_(edit), host_(host) {
  g_signal_connect(Inner(), "key-press-event", G_CALLBACK(OnKeyPress), this);
  g_signal_connect(Inner(), "changed", G_CALLBACK(OnChanged), this);
}

bool EditView::KeyPressed(unsigned& keyval) {
  const std::optional<char> key = KeyChar(keyval);
  if (!key) return false;
  char entered = *key;
  // A handler that failed (its error is shown) leaves the key out, as a swallowed one.
  if (!host_.Gate().Deliver([&] { entered = edit_.KeyPress(*key); })) return true;
  if (entered == *key) return false;
  const std::optional<unsigned> replacement = KeyvalOf(entered);
  if (!replacement) return true;  // swallowed (#0) or replaced by a character no key types
  keyval = *replacement;
  return false;
}

void EditView::TextEdited() {
  host_.Gate().Deliver([this] {
    const std::string text = gtk_entry_get_text(GTK_ENTRY(Inner()));
    if (text != edit_.Text()) edit_.SetText(text);
  });
}

void EditView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Text:
      if (edit_.Text() != gtk_entry_get_text(GTK_ENTRY(Inner()))) {
        gtk_entry_set_text(GTK_ENTRY(Inner()), ValidUtf8(edit_.Text()).c_str());
      }
      break;
    case ui::Property::ReadOnly:
      gtk_editable_set_editable(GTK_EDITABLE(Inner()), !edit_.ReadOnly());
      break;
    default:
      ShowTextFieldLook(Inner(), edit_, what);
      break;
  }
}

}  // namespace tombax::gtk

// The edit field's widget: the user's keys and text changes handed to the model, and the
// model's text shown with the cursor where the user expects it.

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
  return static_cast<EditView*>(view)->KeyPressed(event->keyval) ? TRUE : FALSE;
}

void OnInsertText(GtkEditable* editable, gchar* text, gint length, gint* position, gpointer view) {
  const std::string inserted =
      length < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(length));
  if (static_cast<EditView*>(view)->InsertingText(inserted, *position)) {
    g_signal_stop_emission_by_name(editable, "insert-text");
  }
}

void OnDeleteText(GtkEditable* editable, gint start, gint end, gpointer view) {
  if (static_cast<EditView*>(view)->DeletingText(start, end)) {
    g_signal_stop_emission_by_name(editable, "delete-text");
  }
}

// Where a cursor or selection end at `at` stands after `count` characters from `start` were
// replaced by `inserted` ones, as the widget moves it for a deletion followed by an insertion:
// before the range it stays, within the range it goes to the range's start, behind the range
// it moves by the change in length.
int MovedPosition(int at, int start, int count, int inserted) {
  if (at <= start) return at;
  if (at <= start + count) return start;
  return at - count + inserted;
}

}  // namespace

EditView::EditView(ui::TEdit& edit, ViewHost& host)
    : ControlView(edit, gtk_entry_new()), edit_(edit), host_(host) {
  g_signal_connect(Inner(), "key-press-event", G_CALLBACK(OnKeyPress), this);
  g_signal_connect(Inner(), "insert-text", G_CALLBACK(OnInsertText), this);
  g_signal_connect(Inner(), "delete-text", G_CALLBACK(OnDeleteText), this);
}

bool EditView::KeyPressed(unsigned keyval) {
  const std::string typed = TypedCharacter(keyval);
  if (!typed.empty()) {
    const Range range = TypingRange();
    if (const std::optional<int> inserted = Replace(range, typed)) {
      gtk_editable_set_position(GTK_EDITABLE(Inner()), range.start + *inserted);
    }
    return true;
  }
  const std::optional<char> key = ControlKey(keyval);
  if (!key) return false;
  if (*key == ui::kKeyEnter) return OfferKey(ui::kKeyEnter) == 0;
  // Backspace removes the selection, else the character before the cursor; with nothing to
  // remove it is a key press all the same.
  Range range = Selection();
  if (range.count == 0 && range.start > 0) range = {range.start - 1, 1};
  if (range.count == 0) {
    OfferKey(ui::kKeyBackspace);
  } else {
    Replace(range, "");
  }
  return true;
}

bool EditView::InsertingText(const std::string& text, int& position) {
  if (!host_.Gate().Open()) return false;  // the model's own text being shown
  if (const std::optional<int> inserted = Replace({position, 0}, text)) position += *inserted;
  return true;
}

bool EditView::DeletingText(int start, int end) {
  if (!host_.Gate().Open()) return false;
  const int stop = end < 0 ? gtk_entry_get_text_length(GTK_ENTRY(Inner())) : end;
  Replace({start, stop - start}, "");
  return true;
}

EditView::Range EditView::Selection() const {
  gint start = 0;
  gint end = 0;
  if (gtk_editable_get_selection_bounds(GTK_EDITABLE(Inner()), &start, &end)) {
    return {start, end - start};
  }
  return {gtk_editable_get_position(GTK_EDITABLE(Inner())), 0};
}

EditView::Range EditView::TypingRange() const {
  const Range selection = Selection();
  GtkEntry* entry = GTK_ENTRY(Inner());
  const bool overwrites = selection.count == 0 && gtk_entry_get_overwrite_mode(entry) &&
                          selection.start < gtk_entry_get_text_length(entry);
  return overwrites ? Range{selection.start, 1} : selection;
}

std::optional<int> EditView::Replace(Range range, const std::string& text) {
  gint cursor = 0;
  gint bound = 0;
  g_object_get(Inner(), "cursor-position", &cursor, "selection-bound", &bound, nullptr);
  std::optional<int> inserted;
  host_.Gate().Deliver([&] { inserted = edit_.ReplaceText(range.start, range.count, text); });
  if (!inserted) return std::nullopt;
  // Showing the model's text has put the cursor elsewhere.
  gtk_editable_select_region(GTK_EDITABLE(Inner()),
                             MovedPosition(bound, range.start, range.count, *inserted),
                             MovedPosition(cursor, range.start, range.count, *inserted));
  return inserted;
}

char EditView::OfferKey(char key) {
  char left = 0;
  host_.Gate().Deliver([&] { left = edit_.KeyPress(key); });
  return left;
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

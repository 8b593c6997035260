// Every change of an edit's text by the user reaches the model's key-press event through the
// GTK backend (typed keys, Delete, clipboard keys, the entry's context menu), and the field
// shows the model's text with the cursor where the user expects it.

#include <gdk/gdkkeysyms.h>

#include <functional>
#include <string>
#include <vector>

#include "backend_fixture.h"
#include "gtk_widgets.h"

namespace tombax::e2e {
namespace {

// The entry's context menu as it pops up (the Menu key), caught when GTK fills it.
class ContextMenu {
 public:
  explicit ContextMenu(GtkWidget* entry) : entry_(entry) {
    handler_ = g_signal_connect(entry, "populate-popup", G_CALLBACK(Caught), this);
  }
  ~ContextMenu() { g_signal_handler_disconnect(entry_, handler_); }
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  // Chooses the item of the stock action (GTK_STOCK_PASTE, ...) as a click on it would, once
  // the menu has popped up; returns whether it did.
  bool Choose(const char* stock_id) {
    if (!HandleEventsUntil([this] { return menu_ != nullptr; })) return false;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu_));
    bool chosen = false;
    for (GList* item = items; item != nullptr && !chosen; item = item->next) {
      const gchar* label = gtk_menu_item_get_label(GTK_MENU_ITEM(item->data));
      if (label == nullptr || std::string(label) != stock_id) continue;
      gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu_), GTK_WIDGET(item->data), TRUE);
      chosen = true;
    }
    g_list_free(items);
    return chosen;
  }

 private:
  static void Caught(GtkEntry*, GtkMenu* menu, gpointer self) {
    static_cast<ContextMenu*>(self)->menu_ = menu;
  }

  GtkWidget* entry_;
  gulong handler_ = 0;
  GtkMenu* menu_ = nullptr;
};

using Change = std::function<void(BackendTest&)>;

Change PressingKey(guint keyval, GdkModifierType modifiers = static_cast<GdkModifierType>(0)) {
  return [keyval, modifiers](BackendTest& t) { t.PressKey(keyval, modifiers); };
}

// Pops up the field's context menu with the Menu key and chooses the item of the stock action.
Change ChoosingFromContextMenu(const char* stock_id) {
  return [stock_id](BackendTest& t) {
    ContextMenu menu(t.Widget("Edit_1"));
    t.PressKey(GDK_Menu);
    EXPECT_TRUE(menu.Choose(stock_id));
  };
}

struct Case {
  const char* what;
  int anchor;  // the selection from anchor to cursor before the change; -1: the end
  int cursor;
  Change change;
  const char* text;  // field and model text after the change
  int cursor_after;
  std::vector<std::string> log;
};

class EditTest : public BackendTest {
 protected:
  // Makes each change in Edit_1 of a fresh form, holding "12" (the test handler "Digits"),
  // with "3aö4" on the clipboard; then compares field, model, cursor and the keys logged.
  void ExpectChanges(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SetUp();
      gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "3a\u00F64", -1);
      GtkWidget* entry = Widget("Edit_1");
      gtk_widget_grab_focus(entry);
      gtk_editable_select_region(GTK_EDITABLE(entry), c.anchor, c.cursor);
      c.change(*this);
      // Pasting waits for the clipboard's answer.
      EXPECT_TRUE(HandleEventsUntil([this, &c] { return form_->log.size() >= c.log.size(); }));
      Pump();
      EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), c.text);
      EXPECT_EQ(Model<ui::TEdit>("Edit_1").Text(), c.text);
      EXPECT_EQ(gtk_editable_get_position(GTK_EDITABLE(entry)), c.cursor_after);
      EXPECT_EQ(form_->log, c.log);
    }
  }
};

TEST_F(EditTest, KeysGoThroughTheKeyPressEvent) {
  ExpectChanges({
      {"digit enters", -1, -1, PressingKey(GDK_3), "123", 3, {"key:51"}},
      {"digit enters at the cursor", 1, 1, PressingKey(GDK_3), "132", 2, {"key:51"}},
      {"digit replaces the selection", 0, 2, PressingKey(GDK_3), "3", 1, {"key:51"}},
      {"keypad digit enters", -1, -1, PressingKey(GDK_KP_4), "124", 3, {"key:52"}},
      {"letter is swallowed", -1, -1, PressingKey(GDK_a), "12", 2, {"key:97"}},
      {"swallowed letter keeps the selection", 0, 2, PressingKey(GDK_a), "12", 2, {"key:97"}},
      {"letter outside ASCII is swallowed", -1, -1, PressingKey(GDK_odiaeresis), "12", 2,
       {"key:26"}},
      {"euro sign is swallowed", 0, 0, PressingKey(GDK_EuroSign), "12", 0, {"key:26"}},
      {"replaced key enters its replacement", -1, -1, PressingKey(GDK_x), "127", 3, {"key:120"}},
      {"backspace", -1, -1, PressingKey(GDK_BackSpace), "1", 1, {"key:8"}},
      {"backspace removes the selection", 0, 1, PressingKey(GDK_BackSpace), "2", 0, {"key:8"}},
      {"backspace at the start is a key all the same", 0, 0, PressingKey(GDK_BackSpace), "12", 0,
       {"key:8"}},
      {"enter reaches the handler", -1, -1, PressingKey(GDK_Return), "12", 2, {"key:13"}},
      {"delete is a deletion", 0, 0, PressingKey(GDK_Delete), "2", 0, {"key:8"}},
      {"delete at the end deletes nothing", -1, -1, PressingKey(GDK_Delete), "12", 2, {}},
      {"arrow stays with the field", -1, -1, PressingKey(GDK_Left), "12", 1, {}},
      {"shortcut stays with the field", -1, -1, PressingKey(GDK_a, GDK_CONTROL_MASK), "12", 2,
       {}},
  });
}

TEST_F(EditTest, ClipboardAndContextMenuChangesGoThroughTheKeyPressEvent) {
  const auto ctrl = GDK_CONTROL_MASK;
  ExpectChanges({
      {"Ctrl+V keeps the characters the handler passes", -1, -1, PressingKey(GDK_v, ctrl), "1234",
       4, {"key:51", "key:97", "key:26", "key:52"}},
      {"Shift+Insert pastes at the cursor", 1, 1, PressingKey(GDK_Insert, GDK_SHIFT_MASK), "1342",
       3, {"key:51", "key:97", "key:26", "key:52"}},
      {"paste over a selection deletes it first", 0, 2, PressingKey(GDK_v, ctrl), "34", 2,
       {"key:8", "key:51", "key:97", "key:26", "key:52"}},
      {"Ctrl+X cuts the selection", 0, 1, PressingKey(GDK_x, ctrl), "2", 0, {"key:8"}},
      {"Ctrl+Backspace deletes the word", -1, -1, PressingKey(GDK_BackSpace, ctrl), "", 0,
       {"key:8"}},
      {"context menu Paste", -1, -1, ChoosingFromContextMenu(GTK_STOCK_PASTE), "1234", 4,
       {"key:51", "key:97", "key:26", "key:52"}},
      {"context menu Cut", 1, 2, ChoosingFromContextMenu(GTK_STOCK_CUT), "1", 1, {"key:8"}},
      {"context menu Delete", 0, 1, ChoosingFromContextMenu(GTK_STOCK_DELETE), "2", 0, {"key:8"}},
  });
}

}  // namespace
}  // namespace tombax::e2e

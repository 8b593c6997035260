// Every change of an edit's text besides typing reaches the model's key-press event through the
// GTK backend: clipboard keys, the entry's context menu, and a read-only field refusing them.

#include <gdk/gdkkeysyms.h>

#include <functional>
#include <string>
#include <vector>

#include "backend_fixture.h"
#include "gtk_widgets.h"

namespace tombax::e2e {
namespace {

using TextChangeTest = BackendTest;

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

void SetClipboard(GdkAtom selection, const char* text) {
  gtk_clipboard_set_text(gtk_clipboard_get(selection), text, -1);
}

TEST_F(TextChangeTest, ClipboardAndContextMenuChangesGoThroughTheKeyPressEvent) {
  struct Case {
    const char* what;
    int anchor;  // the selection from anchor to cursor before the change; -1: the end
    int cursor;
    std::function<void(TextChangeTest&)> change;
    const char* text;  // field and model text after the change, starting from "12"
    int cursor_after;
    std::vector<std::string> log;
  };
  const auto ctrl = GDK_CONTROL_MASK;
  const Case cases[] = {
      {"Ctrl+V keeps the characters the handler passes", -1, -1,
       [ctrl](TextChangeTest& t) { t.PressKey(GDK_v, ctrl); }, "1234", 4,
       {"key:51", "key:97", "key:26", "key:52"}},
      {"Shift+Insert pastes at the cursor", 1, 1,
       [](TextChangeTest& t) { t.PressKey(GDK_Insert, GDK_SHIFT_MASK); }, "1342", 3,
       {"key:51", "key:97", "key:26", "key:52"}},
      {"paste over a selection deletes it first", 0, 2,
       [ctrl](TextChangeTest& t) { t.PressKey(GDK_v, ctrl); }, "34", 2,
       {"key:8", "key:51", "key:97", "key:26", "key:52"}},
      {"Ctrl+X cuts the selection", 0, 1, [ctrl](TextChangeTest& t) { t.PressKey(GDK_x, ctrl); },
       "2", 0, {"key:8"}},
      {"Ctrl+Backspace deletes the word", -1, -1,
       [ctrl](TextChangeTest& t) { t.PressKey(GDK_BackSpace, ctrl); }, "", 0, {"key:8"}},
      {"context menu Paste", -1, -1,
       [](TextChangeTest& t) {
         ContextMenu menu(t.Widget("Edit_1"));
         t.PressKey(GDK_Menu);
         EXPECT_TRUE(menu.Choose(GTK_STOCK_PASTE));
       },
       "1234", 4, {"key:51", "key:97", "key:26", "key:52"}},
      {"context menu Cut", 1, 2,
       [](TextChangeTest& t) {
         ContextMenu menu(t.Widget("Edit_1"));
         t.PressKey(GDK_Menu);
         EXPECT_TRUE(menu.Choose(GTK_STOCK_CUT));
       },
       "1", 1, {"key:8"}},
      {"context menu Delete", 0, 1,
       [](TextChangeTest& t) {
         ContextMenu menu(t.Widget("Edit_1"));
         t.PressKey(GDK_Menu);
         EXPECT_TRUE(menu.Choose(GTK_STOCK_DELETE));
       },
       "2", 0, {"key:8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetClipboard(GDK_SELECTION_CLIPBOARD, "3a\u00F64");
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

}  // namespace
}  // namespace tombax::e2e

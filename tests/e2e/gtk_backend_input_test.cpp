// The user's actions reach the model through the GTK backend: each model event exactly once with
// the model's semantics, clicks, closing, accelerators and handler errors shown in the error
// dialog. Edits have their own tests (gtk_backend_edit_test.cpp).

#include <gdk/gdkkeysyms.h>

#include "backend_fixture.h"

namespace tombax::e2e {
namespace {

using UserInputTest = BackendTest;

bool Active(GtkWidget* radio) { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio)); }

TEST_F(UserInputTest, RadioClickRaisesEachModelChangeOnce) {
  gtk_button_clicked(GTK_BUTTON(Widget("Radio_2")));
  EXPECT_EQ(form_->log, (std::vector<std::string>{"Radio_2:1", "Radio_1:0"}));
  EXPECT_TRUE(Model<ui::TRadioButton>("Radio_2").Checked());
  EXPECT_FALSE(Model<ui::TRadioButton>("Radio_1").Checked());
  // Clicking the button that is already checked changes nothing.
  form_->log.clear();
  gtk_button_clicked(GTK_BUTTON(Widget("Radio_2")));
  EXPECT_TRUE(form_->log.empty());
}

TEST_F(UserInputTest, HandlerThatChecksAnotherButtonIsShown) {
  gtk_button_clicked(GTK_BUTTON(Widget("Radio_3")));
  // The model's own order: Radio_3's handler checks Radio_1, whose events run nested.
  EXPECT_EQ(form_->log,
            (std::vector<std::string>{"Radio_3:1", "Radio_1:1", "Radio_3:0", "Radio_1:1"}));
  EXPECT_TRUE(Model<ui::TRadioButton>("Radio_1").Checked());
  EXPECT_TRUE(Active(Widget("Radio_1")));
  EXPECT_FALSE(Active(Widget("Radio_3")));
}

TEST_F(UserInputTest, AcceleratorChoosesTheRadioButton) {
  PressKey(GDK_t, GDK_MOD1_MASK);
  // GTK shows an activated button pressed for a moment before it clicks it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (form_->log.empty() && std::chrono::steady_clock::now() < deadline) {
    gtk_main_iteration_do(FALSE);
  }
  Pump();
  EXPECT_EQ(form_->log, (std::vector<std::string>{"Radio_2:1", "Radio_1:0"}));
  EXPECT_TRUE(Active(Widget("Radio_2")));
}

TEST_F(UserInputTest, SpinValueRaisesOneChange) {
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(Widget("Spin_1")), 5);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(Widget("Spin_1")), 5);
  EXPECT_EQ(form_->log, (std::vector<std::string>{"Spin_1:5"}));
  EXPECT_EQ(Model<ui::TSpinEdit>("Spin_1").Value(), 5);
}

TEST_F(UserInputTest, ClickReachesOnlyAnEnabledButton) {
  gtk_button_clicked(GTK_BUTTON(Widget("Button_Go")));
  Model<ui::TBitBtn>("Button_Go").SetEnabled(false);
  EXPECT_FALSE(gtk_widget_is_sensitive(Widget("Button_Go")));
  gtk_button_clicked(GTK_BUTTON(Widget("Button_Go")));
  EXPECT_EQ(form_->log, (std::vector<std::string>{"click:Button_Go"}));
}

gboolean ClickEnd(gpointer widget) {
  gtk_button_clicked(GTK_BUTTON(widget));
  return FALSE;
}

gboolean CloseByWindowManager(gpointer window) {
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window))));
  gtk_main_do_event(event);
  gdk_event_free(event);
  return FALSE;
}

TEST_F(UserInputTest, RunEndsWhenTheFormCloses) {
  g_idle_add(ClickEnd, Widget("Button_End"));
  backend_->Run(*form_);
  EXPECT_TRUE(form_->Closed());
}

TEST_F(UserInputTest, RunEndsWhenTheWindowManagerClosesTheWindow) {
  g_idle_add(CloseByWindowManager, Window());
  backend_->Run(*form_);
  EXPECT_TRUE(form_->Closed());
}

// Answers the error dialog as a user would, keeping its message.
gboolean AnswerErrorDialog(gpointer message) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window != nullptr; window = window->next) {
    if (!GTK_IS_MESSAGE_DIALOG(window->data)) continue;
    gchar* text = nullptr;
    g_object_get(window->data, "text", &text, nullptr);
    *static_cast<std::string*>(message) = text;
    g_free(text);
    gtk_dialog_response(GTK_DIALOG(window->data), GTK_RESPONSE_OK);
  }
  g_list_free(windows);
  return TRUE;  // until the test removes it
}

TEST_F(UserInputTest, HandlerErrorIsShownInADialogAndTheProgramGoesOn) {
  std::string message;
  const guint answering = g_timeout_add(20, AnswerErrorDialog, &message);
  gtk_button_clicked(GTK_BUTTON(Widget("Button_Fail")));
  g_source_remove(answering);
  EXPECT_EQ(message, "cannot write picture");
  gtk_button_clicked(GTK_BUTTON(Widget("Button_Go")));
  EXPECT_EQ(form_->log, (std::vector<std::string>{"click:Button_Go"}));
}

}  // namespace
}  // namespace tombax::e2e

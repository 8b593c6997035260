// The GTK backend shows the model: window size and title, every control at its bounds, model
// changes reflected at once without echoing events, stacking, focus and the picture.

#include <gdk/gdkkeysyms.h>

#include <functional>

#include "backend_fixture.h"
#include "gtk_widgets.h"

namespace tombax::e2e {
namespace {

using ShowWindowTest = BackendTest;

// Packs a GdkColor into 0xRRGGBB by keeping the high byte of each 16-bit channel: red 0xFFFF,
// green 0x7777 and blue 0x7777 give 0xFF7777.
std::uint32_t Rgb(const GdkColor& color) {
  return static_cast<std::uint32_t>(color.red >> 8) << 16 |
         static_cast<std::uint32_t>(color.green >> 8) << 8 | (color.blue >> 8);
}

TEST_F(ShowWindowTest, WindowTakesTheFormCaptionAndClientSizeOnly) {
  EXPECT_STREQ(gtk_window_get_title(Window()), "Backend test");
  EXPECT_FALSE(gtk_window_get_resizable(Window()));
  // The allocation is the size GTK actually gave the window, not only the size requested; the
  // fixture's form has a 200 by 150 client area.
  GtkAllocation window;
  gtk_widget_get_allocation(GTK_WIDGET(Window()), &window);
  // Panel_Far at left 250 lies beyond the 200-pixel width and must not widen the window.
  EXPECT_EQ(window.width, 200);
  EXPECT_EQ(window.height, 150);
}

TEST_F(ShowWindowTest, ControlsStandAtTheirBoundsInTheWindow) {
  struct Expected {
    const char* name;
    GdkRectangle place;
  };
  const Expected table[] = {
      {"Panel_A", {8, 8, 90, 70}},
      {"Edit_1", {8, 90, 60, 21}},
      {"Spin_1", {80, 90, 40, 21}},
      {"Button_Go", {130, 90, 60, 25}},
      {"Image_1", {150, 60, 40, 20}},
  };
  // Each coordinate is compared on its own and tagged with the control's name, so a failure names
  // both the row and the value that differs.
  for (const Expected& row : table) {
    const GdkRectangle place = PlaceOf(Widget(row.name));
    EXPECT_EQ(place.x, row.place.x) << row.name;
    EXPECT_EQ(place.y, row.place.y) << row.name;
    EXPECT_EQ(place.width, row.place.width) << row.name;
    EXPECT_EQ(place.height, row.place.height) << row.name;
  }
  // Inside a panel, positions count from the panel's corner; radio buttons size to the caption.
  const GdkRectangle radio = PlaceOf(Widget("Radio_2"));
  // Panel_A's corner at 8,8 plus Radio_2's own left 5 and top 25 gives 13,33; only the position is
  // checked, because the width follows the caption.
  EXPECT_EQ(radio.x, 8 + 5);
  EXPECT_EQ(radio.y, 8 + 25);
}

TEST_F(ShowWindowTest, ModelChangesShowAtOnce) {
  struct Case {
    const char* what;
    std::function<void(TestForm&)> change;
    std::function<void(ShowWindowTest&)> check;
  };
  const Case cases[] = {
      {"edit text", [](TestForm& f) { f.Component<ui::TEdit>("Edit_1").SetText("3,5"); },
       [](ShowWindowTest& t) { EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(t.Widget("Edit_1"))), "3,5"); }},
      {"edit colour", [](TestForm& f) { f.Component<ui::TEdit>("Edit_1").SetColor(0x7777FF); },
       [](ShowWindowTest& t) {
         // The model's colour 0x7777FF shows as 0xFF7777: its low byte becomes red, so the model
         // value and the packed RGB are written in opposite byte order.
         EXPECT_EQ(Rgb(gtk_widget_get_style(t.Widget("Edit_1"))->base[GTK_STATE_NORMAL]), 0xFF7777U);
       }},
      {"spin font colour", [](TestForm& f) { f.Component<ui::TSpinEdit>("Spin_1").Font().SetColor(ui::clRed); },
       [](ShowWindowTest& t) {
         EXPECT_EQ(Rgb(gtk_widget_get_style(t.Widget("Spin_1"))->text[GTK_STATE_NORMAL]), 0xFF0000U);
       }},
      {"edit disabled", [](TestForm& f) { f.Component<ui::TEdit>("Edit_1").SetEnabled(false); },
       [](ShowWindowTest& t) { EXPECT_FALSE(gtk_widget_is_sensitive(t.Widget("Edit_1"))); }},
      {"panel disabled disables its buttons",
       [](TestForm& f) { f.Component<ui::TPanel>("Panel_A").SetEnabled(false); },
       [](ShowWindowTest& t) { EXPECT_FALSE(gtk_widget_is_sensitive(t.Widget("Radio_2"))); }},
      {"memo shown with its lines",
       [](TestForm& f) {
         auto& memo = f.Component<ui::TMemo>("Memo_1");
         // Index 2 counts from zero, so "third" follows the two lines the memo starts with.
         memo.Lines().Put(2, "third");
         memo.SetVisible(true);
       },
       [](ShowWindowTest& t) {
         // Visibility is read from the text view's parent, the widget that holds it in the window;
         // the text comes from the text view itself, with lines joined by newlines.
         EXPECT_TRUE(gtk_widget_get_visible(gtk_widget_get_parent(t.Widget("Memo_1"))));
         EXPECT_EQ(TextViewText(t.Widget("Memo_1")), "first\nsecond\nthird");
       }},
      {"spin value", [](TestForm& f) { f.Component<ui::TSpinEdit>("Spin_1").SetValue(7); },
       [](ShowWindowTest& t) {
         EXPECT_EQ(gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(t.Widget("Spin_1"))), 7);
       }},
      {"spin maximum below the value",
       [](TestForm& f) {
         auto& spin = f.Component<ui::TSpinEdit>("Spin_1");
         // Lowering the maximum to 6 under a value of 9 must pull the shown value down to 6.
         spin.SetValue(9);
         spin.SetMaxValue(6);
       },
       [](ShowWindowTest& t) {
         EXPECT_EQ(gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(t.Widget("Spin_1"))), 6);
       }},
      {"radio checked by the program",
       [](TestForm& f) { f.Component<ui::TRadioButton>("Radio_2").SetChecked(true); },
       [](ShowWindowTest& t) {
         EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(t.Widget("Radio_2"))));
         EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(t.Widget("Radio_1"))));
       }},
      {"label caption", [](TestForm& f) { f.Component<ui::TLabel>("Label_1").SetCaption("Ω"); },
       [](ShowWindowTest& t) { EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(t.Widget("Label_1"))), "Ω"); }},
      {"button caption with accelerator",
       [](TestForm& f) { f.Component<ui::TBitBtn>("Button_Go").SetCaption("&Run_1"); },
       [](ShowWindowTest& t) {
         // In "&Run_1" the ampersand marks r as the accelerator and the underscore must stay
         // literal, so the label reads "Run_1" and its mnemonic key is r, not 1.
         GtkLabel* label = GTK_LABEL(gtk_bin_get_child(GTK_BIN(t.Widget("Button_Go"))));
         EXPECT_STREQ(gtk_label_get_text(label), "Run_1");
         EXPECT_EQ(gtk_label_get_mnemonic_keyval(label), static_cast<guint>(GDK_r));
       }},
      {"window caption", [](TestForm& f) { f.SetCaption("New title"); },
       [](ShowWindowTest& t) { EXPECT_STREQ(gtk_window_get_title(t.Window()), "New title"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp rebuilds the form and its window for each case, so no change carries over into the
    // next one.
    SetUp();
    c.change(*form_);
    // No events are handled between the change and the check, so each widget must already show the
    // change when the model call returns.
    c.check(*this);
  }
}

TEST_F(ShowWindowTest, WindowFollowsTheFormWidth) {
  // The new width reaches the window's allocation only after the main loop runs, so events are
  // handled for up to five seconds until GTK gives 180, while the height must stay 150.
  form_->SetWidth(180);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  GtkAllocation window{};
  do {
    Pump();
    gtk_widget_get_allocation(GTK_WIDGET(Window()), &window);
  } while (window.width != 180 && std::chrono::steady_clock::now() < deadline);
  EXPECT_EQ(window.width, 180);
  EXPECT_EQ(window.height, 150);
}

TEST_F(ShowWindowTest, ProgramChangesRaiseOnlyTheModelsOwnEvents) {
  Model<ui::TRadioButton>("Radio_2").SetChecked(true);
  Model<ui::TSpinEdit>("Spin_1").SetValue(5);
  Model<ui::TEdit>("Edit_1").SetText("4");
  Pump();
  // The radio and spin each log their model events once, in model order, and setting the edit's
  // text logs nothing; any extra entry would be a widget update echoed back as a user event.
  EXPECT_EQ(form_->log, (std::vector<std::string>{"Radio_2:1", "Radio_1:0", "Spin_1:5"}));
}

TEST_F(ShowWindowTest, ButtonLiesAboveTheMemoItOverlaps) {
  // The memo starts hidden, and once it is shown, Button_Fail must still be painted above it.
  Model<ui::TMemo>("Memo_1").SetVisible(true);
  Pump();
  // Near the left edge of Button_Fail's red face, where the memo ($7777FF) lies beneath.
  EXPECT_EQ(PixelOf(Widget("Button_Fail"), 4, 12), 0xFF0000U);
  // Where only the memo lies, its colour shows.
  EXPECT_EQ(PixelOf(Widget("Memo_1"), 30, 4), 0xFF7777U);
}

TEST_F(ShowWindowTest, FocusStartsOnTheActivePanelsFirstButtonAndTabFollowsTabOrder) {
  EXPECT_EQ(gtk_window_get_focus(Window()), Widget("Radio_1"));
  GList* chain = nullptr;
  // The focus chain belongs to the form's own container, which is found by the form's name, and it
  // lists that container's children in tab order.
  ASSERT_TRUE(gtk_container_get_focus_chain(GTK_CONTAINER(Widget(form_->Name())), &chain));
  std::vector<std::string> names;
  for (GList* link = chain; link != nullptr; link = link->next) {
    // Buttons and the memo sit in a frame widget, which keeps GTK's default class name.
    GtkWidget* widget = GTK_WIDGET(link->data);
    const std::string name = gtk_widget_get_name(widget);
    // rfind at position 0 is a prefix test: a widget still named Gtk… is the frame, and the
    // control's name is on its single child.
    names.push_back(name.rfind("Gtk", 0) == 0
                        ? gtk_widget_get_name(gtk_bin_get_child(GTK_BIN(widget)))
                        : name);
  }
  g_list_free(chain);
  EXPECT_EQ(names, (std::vector<std::string>{"Panel_B", "Panel_A", "Edit_1", "Spin_1", "Button_Go",
                                             "Button_End", "Button_Fail", "Memo_1", "Panel_Far"}));
}

TEST_F(ShowWindowTest, PictureShowsTheCanvasAsItIsDrawn) {
  ui::TCanvas& canvas = Model<ui::TImage>("Image_1").Canvas();
  canvas.Brush.Color = ui::clYellow;
  canvas.Pen.Color = ui::clRed;
  // The rectangle covers Image_1's whole 40 by 20 area: the pen's red outline runs through pixel
  // 0,0 and the yellow brush fills the inside, which is sampled at its centre 20,10.
  canvas.Rectangle(0, 0, 40, 20);
  Pump();
  EXPECT_EQ(PixelOf(Widget("Image_1"), 0, 0), 0xFF0000U);
  EXPECT_EQ(PixelOf(Widget("Image_1"), 20, 10), 0xFFFF00U);
}

}  // namespace
}  // namespace tombax::e2e

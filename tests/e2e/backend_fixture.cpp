// The test form's layout and handlers, and the fixture that shows it under Xvfb.

#include "backend_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include "gtk_widgets.h"

namespace tombax::e2e {
namespace {

// The class name under which SetUpTestSuite registers TestLayout and with which TestForm builds
// its TForm base, so the form and its layout meet through this one string.
constexpr const char* kClassName = "TTestForm";
// SetUp polls for the window's mapping until this much time has passed, then asserts on it.
constexpr auto kMapTimeout = std::chrono::seconds(5);

// Fills only the fields every control has; callers then set the class-specific ones (checked,
// range, colour, handler names) through c.back(), which must come right after the matching
// push_back.
ui::ControlLayout Row(ui::ControlClass cls, const char* name, const char* parent, int left, int top,
                    int width, int height, const char* caption, int tab_order) {
  ui::ControlLayout entry;
  entry.cls = cls;
  entry.name = name;
  entry.parent = parent;
  entry.left = left;
  entry.top = top;
  entry.width = width;
  entry.height = height;
  entry.caption = caption;
  entry.tab_order = tab_order;
  return entry;
}

// Handlers are named by strings that TestForm::NotifyMethod and KeyPressMethod turn into lambdas;
// tab orders count within each parent, so Radio_1..Radio_3 take 0..2 inside Panel_A, while Label_1
// and Image_1 take -1.
ui::FormLayout TestLayout() {
  using ui::ControlClass;
  ui::FormLayout form;
  form.caption = "Backend test";
  form.left = 20;
  form.top = 30;
  form.width = 200;
  form.height = 150;
  form.color = ui::clCream;
  form.active_control = "Panel_A";
  auto& c = form.controls;
  c.push_back(Row(ControlClass::Panel, "Panel_A", "", 8, 8, 90, 70, "", 1));
  c.push_back(Row(ControlClass::RadioButton, "Radio_1", "Panel_A", 5, 5, 60, 17, "&One", 0));
  c.back().checked = true;
  c.back().on_change = "Changed";
  c.push_back(Row(ControlClass::RadioButton, "Radio_2", "Panel_A", 5, 25, 60, 17, "&Two", 1));
  c.back().on_change = "Changed";
  c.push_back(Row(ControlClass::RadioButton, "Radio_3", "Panel_A", 5, 45, 60, 17, "Th&ree", 2));
  // Radio_3 alone gets "Forcing", so checking it puts the check back on Radio_1.
  c.back().on_change = "Forcing";
  c.push_back(Row(ControlClass::Panel, "Panel_B", "", 100, 8, 90, 50, "", 0));
  c.push_back(Row(ControlClass::RadioButton, "Radio_X", "Panel_B", 5, 5, 40, 17, "X", 0));
  c.back().checked = true;
  c.back().on_change = "Changed";
  c.push_back(Row(ControlClass::RadioButton, "Radio_Y", "Panel_B", 5, 25, 40, 17, "Y", 1));
  c.back().on_change = "Changed";
  c.push_back(Row(ControlClass::Edit, "Edit_1", "", 8, 90, 60, 21, "12", 2));
  c.back().on_key_press = "Digits";
  c.push_back(Row(ControlClass::SpinEdit, "Spin_1", "", 80, 90, 40, 21, "", 3));
  // Range 2..9, starting at its minimum, so a first step down has nowhere to go.
  c.back().min_value = 2;
  c.back().max_value = 9;
  c.back().value = 2;
  c.back().on_change = "Changed";
  c.push_back(Row(ControlClass::BitBtn, "Button_Go", "", 130, 90, 60, 25, "&Go", 4));
  c.back().on_click = "Clicked";
  c.back().color = 0x7FE4EE;
  c.push_back(Row(ControlClass::BitBtn, "Button_End", "", 130, 120, 60, 25, "&End", 5));
  c.back().on_click = "Close";
  c.push_back(Row(ControlClass::BitBtn, "Button_Fail", "", 8, 120, 60, 25, "Fail", 6));
  c.back().on_click = "Throw";
  c.back().color = ui::clRed;
  // Overlaps Button_Fail, which lies above it.
  c.push_back(Row(ControlClass::Memo, "Memo_1", "", 8, 112, 60, 36, "", 7));
  c.back().visible = false;
  c.back().color = 0x7777FF;
  c.back().lines = {"first", "second"};
  c.push_back(Row(ControlClass::Label, "Label_1", "", 70, 125, 50, 14, "Label", -1));
  c.push_back(Row(ControlClass::Image, "Image_1", "", 150, 60, 40, 20, "", -1));
  // Beyond the window's right edge: must not widen the window.
  c.push_back(Row(ControlClass::Panel, "Panel_Far", "", 250, 8, 50, 50, "", 8));
  return form;
}

// The text after the colon in "Changed" lines: Radio_X checked gives "1", Spin_1 at 2 gives "2",
// any other class "?".
std::string StateOf(ui::TControl* sender) {
  if (auto* radio = dynamic_cast<ui::TRadioButton*>(sender)) return radio->Checked() ? "1" : "0";
  if (auto* spin = dynamic_cast<ui::TSpinEdit*>(sender)) return std::to_string(spin->Value());
  return "?";
}

}  // namespace

// Shared by every test of the suite: made in SetUpTestSuite and released in TearDownTestSuite.
std::unique_ptr<XvfbServer> BackendTest::xvfb_;

TestForm::TestForm() : ui::TForm(kClassName) {}

// Each lambda captures this, so it writes into this form's log; an unknown name yields an empty
// event.
ui::TNotifyEvent TestForm::NotifyMethod(const std::string& name) {
  if (name == "Changed") {
    return [this](ui::TControl* sender) { log.push_back(sender->Name() + ":" + StateOf(sender)); };
  }
  if (name == "Forcing") {
    return [this](ui::TControl* sender) {
      log.push_back(sender->Name() + ":" + StateOf(sender));
      // Assumes a radio button as sender; the layout binds "Forcing" to Radio_3 only.
      if (static_cast<ui::TRadioButton*>(sender)->Checked()) {
        Component<ui::TRadioButton>("Radio_1").SetChecked(true);
      }
    };
  }
  if (name == "Clicked") {
    return [this](ui::TControl* sender) { log.push_back("click:" + sender->Name()); };
  }
  if (name == "Close") return [this](ui::TControl*) { Close(); };
  if (name == "Throw") {
    return [](ui::TControl*) { throw std::runtime_error("cannot write picture"); };
  }
  return {};
}

ui::TKeyPressEvent TestForm::KeyPressMethod(const std::string& name) {
  if (name != "Digits") return {};
  // key is passed by reference and the handler edits it: 0 swallows the key. The log keeps the
  // original code, so 'a' logs "key:97" and is dropped, while 'x' logs "key:120" and arrives as
  // '7'; the 'x' test comes first because 'x' would otherwise fail passes and be swallowed.
  return [this](ui::TControl*, char& key) {
    log.push_back("key:" + std::to_string(static_cast<int>(key)));
    const bool passes = (key >= '0' && key <= '9') || key == ui::kKeyBackspace || key == ui::kKeyEnter;
    if (key == 'x') {
      key = '7';
    } else if (!passes) {
      key = 0;
    }
  };
}

void BackendTest::SetUpTestSuite() {
  xvfb_ = std::make_unique<XvfbServer>();
  // Set before any GtkBackend exists, so GTK in SetUp connects to this server; the 1 overwrites a
  // DISPLAY the shell gave.
  setenv("DISPLAY", xvfb_->DisplayName().c_str(), 1);
  ui::RegisterLayout(kClassName, "FORMDATA", TestLayout());
}

void BackendTest::TearDownTestSuite() { xvfb_.reset(); }

void BackendTest::SetUp() {
  // Static, so the arguments stay valid after SetUp returns, whatever the backend keeps of them.
  static char program_name[] = "gtk_backend_tests";
  static char* arguments[] = {program_name, nullptr};
  int argc = 1;
  char** argv = arguments;
  backend_.reset();  // a test may set up again: the old backend goes before its form
  form_ = std::make_unique<TestForm>();
  form_->BindEventsAndCreate();
  backend_ = std::make_unique<gtk::GtkBackend>(argc, argv);
  backend_->Show(*form_);
  // Handles one event at a time without blocking, until the window is mapped or the deadline
  // passes; the assertion below then reports a timeout.
  const auto deadline = std::chrono::steady_clock::now() + kMapTimeout;
  while (!gtk_widget_get_mapped(GTK_WIDGET(Window())) && std::chrono::steady_clock::now() < deadline) {
    gtk_main_iteration_do(FALSE);
  }
  ASSERT_TRUE(gtk_widget_get_mapped(GTK_WIDGET(Window())));
  Pump();
  // Drops whatever the handlers logged while the form was created and shown, so each test sees
  // only its own events.
  form_->log.clear();
}

GtkWidget* BackendTest::Widget(const std::string& name) { return NamedWidget(name); }

GtkWindow* BackendTest::Window() {
  // Widget gives the form's GtkLayout; its toplevel is the GtkWindow.
  return GTK_WINDOW(gtk_widget_get_toplevel(Widget(form_->Name())));
}

void BackendTest::Pump() { HandlePendingEvents(); }

void BackendTest::PressKey(guint keyval, GdkModifierType modifiers) {
  GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
  // gdk_event_free releases the event's window, so the reference is taken here to balance it.
  event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(Window()))));
  event->key.send_event = TRUE;
  event->key.time = GDK_CURRENT_TIME;
  event->key.keyval = keyval;
  event->key.state = modifiers;
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // A keyval the keymap lacks leaves the keycode 0; g_free accepts the nullptr left in that case.
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &count) &&
      count > 0) {
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
  }
  g_free(keys);
  // Dispatched at once rather than queued; Pump then handles what the handling queued in turn.
  gtk_main_do_event(event);
  gdk_event_free(event);
  Pump();
}

GdkRectangle BackendTest::PlaceOf(GtkWidget* widget) { return PlaceInWindow(widget); }

std::uint32_t BackendTest::PixelOf(GtkWidget* widget, int x, int y) {
  const GdkRectangle place = PlaceOf(widget);
  // A 1x1 copy of the window's pixel at the widget's offset plus (x, y).
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_drawable(
      nullptr, gtk_widget_get_window(GTK_WIDGET(Window())), nullptr, place.x + x, place.y + y, 0,
      0, 1, 1);
  if (pixbuf == nullptr) throw std::runtime_error("cannot read the window's pixels");
  const guchar* rgb = gdk_pixbuf_get_pixels(pixbuf);
  // Packs the first three bytes as red, green, blue: bytes FF, 77, 77 give 0xFF7777.
  const std::uint32_t value = static_cast<std::uint32_t>(rgb[0]) << 16 |
                              static_cast<std::uint32_t>(rgb[1]) << 8 | rgb[2];
  g_object_unref(pixbuf);
  return value;
}

}  // namespace tombax::e2e

// The real main window in the test process: its start like the program's entry, XTest input
// into it, and the waits that let it handle that input.

#include "designer_window.h"

#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <cstdlib>

#include "designer/unit.h"
#include "gtk_widgets.h"
#include "png_file.h"

namespace tombax::e2e {

std::unique_ptr<XvfbServer> DesignerWindowTest::xvfb_;
std::unique_ptr<XConnection> DesignerWindowTest::x_;

void DesignerWindowTest::SetUpTestSuite() {
  xvfb_ = std::make_unique<XvfbServer>();
  setenv("DISPLAY", xvfb_->DisplayName().c_str(), 1);
  x_ = std::make_unique<XConnection>(xvfb_->DisplayName());
}

void DesignerWindowTest::TearDownTestSuite() {
  x_.reset();
  xvfb_.reset();
}

void DesignerWindowTest::SetUp() {
  static char program_name[] = "tombax";
  static char* arguments[] = {program_name, nullptr};
  int argc = 1;
  char** argv = arguments;
  // The program's entry: the backend, the form unit's start-up, then Form1 set before its
  // creation handler runs.
  backend_ = std::make_unique<gtk::GtkBackend>(argc, argv);
  designer::InitializeUnit();
  form_ = std::make_unique<designer::TForm1>();
  designer::Form1 = form_.get();
  form_->BindEventsAndCreate();
  backend_->Show(*form_);
  GtkWidget* window = gtk_widget_get_toplevel(NamedWidget(form_->Name()));
  ASSERT_TRUE(WaitFor([window] { return gtk_widget_get_mapped(window) != 0; }));
  HandlePendingEvents();  // the first painting
}

void DesignerWindowTest::TearDown() {
  if (HasFailure() && backend_) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    SavePng(Grab(), "designer_window_" + name + ".png");
  }
  backend_.reset();
  designer::Form1 = nullptr;
  form_.reset();
  HandlePendingEvents();
}

Window DesignerWindowTest::XWindow() {
  GtkWidget* window = gtk_widget_get_toplevel(NamedWidget(form_->Name()));
  return GDK_WINDOW_XID(gtk_widget_get_window(window));
}

void DesignerWindowTest::ClickOn(const std::string& name) {
  const GdkRectangle place = PlaceInWindow(NamedWidget(name));
  x_->Click(XWindow(), place.x + place.width / 2, place.y + place.height / 2);
  Settle();
}

namespace {

// Inside an edit field's frame, which is a few pixels wide, near its right end.
GdkPoint NearRightEnd(const std::string& name) {
  constexpr int kInsideFrame = 5;
  const GdkRectangle place = PlaceInWindow(NamedWidget(name));
  return {place.x + place.width - kInsideFrame, place.y + place.height / 2};
}

}  // namespace

void DesignerWindowTest::MiddleClickAtEnd(const std::string& name) {
  const GdkPoint point = NearRightEnd(name);
  x_->Click(XWindow(), point.x, point.y, Button2);
  Settle();
}

void DesignerWindowTest::DragSelection(const std::string& from, const std::string& to) {
  // Enough steps for GTK to see the pointer leave the drag threshold and cross into the target.
  constexpr int kSteps = 8;
  const GdkRectangle source = PlaceInWindow(NamedWidget(from));
  const GdkPoint start = {source.x + 8, source.y + source.height / 2};
  const GdkPoint end = NearRightEnd(to);
  x_->MovePointer(XWindow(), start.x, start.y);
  x_->SetButton(Button1, true);
  Settle();
  for (int step = 1; step <= kSteps; ++step) {
    x_->MovePointer(XWindow(), start.x + (end.x - start.x) * step / kSteps,
                    start.y + (end.y - start.y) * step / kSteps);
    Settle();
  }
  x_->SetButton(Button1, false);
  Settle();
}

void DesignerWindowTest::Type(const std::string& text) {
  // Keysyms of printable ASCII characters are their character codes.
  for (const char c : text) x_->TypeKey(static_cast<KeySym>(c));
  Settle();
}

void DesignerWindowTest::PressKey(KeySym symbol, KeySym held) {
  x_->TypeKey(symbol, held);
  Settle();
}

void DesignerWindowTest::FocusField(const std::string& name) {
  ClickOn(name);
  GtkWidget* field = NamedWidget(name);
  ASSERT_TRUE(WaitFor([field] { return gtk_widget_has_focus(field) != 0; })) << name;
  PressKey(XK_End);
}

void DesignerWindowTest::ClearField(const std::string& name) {
  ASSERT_NO_FATAL_FAILURE(FocusField(name));
  const std::size_t length = EntryText(name).size();
  for (std::size_t i = 0; i < length; ++i) x_->TypeKey(XK_BackSpace);
  Settle();
  ASSERT_EQ(EntryText(name), "");
}

void DesignerWindowTest::Settle() {
  // The input connection's round trip has the server send the program every event of the
  // input; the program's own round trip inside the handling then reads them all.
  x_->Sync();
  HandlePendingEvents();
}

bool DesignerWindowTest::WaitFor(const std::function<bool()>& condition) {
  return HandleEventsUntil(condition);
}

std::string DesignerWindowTest::EntryText(const std::string& name) {
  return gtk_entry_get_text(GTK_ENTRY(NamedWidget(name)));
}

WindowPixels DesignerWindowTest::Grab() {
  HandlePendingEvents();
  return x_->Grab(XWindow());
}

}  // namespace tombax::e2e

#pragma once
// A small form with a control of every class, shown by the GTK backend on an Xvfb server of the
// test's own; its handlers write the model events they see into a log.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "gtk/gtk_backend.h"
#include "ui/form.h"
#include "xvfb_server.h"

namespace tombax::e2e {

// Handlers: "Changed" logs "<name>:<checked or value>"; "Forcing" logs the same and, when its
// button turns checked, checks Radio_1 instead (a handler that overrules the user's choice);
// "Digits" logs "key:<code>", passes digits, Backspace and Enter, turns "x" into "7" and
// swallows every other key; "Clicked" logs "click:<name>"; "Close" closes the form; "Throw"
// throws std::runtime_error("cannot write picture").
class TestForm : public ui::TForm {
 public:
  TestForm();
  std::vector<std::string> log;

 protected:
  ui::TNotifyEvent NotifyMethod(const std::string& name) override;
  ui::TKeyPressEvent KeyPressMethod(const std::string& name) override;
};

class BackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // Builds the form, shows it and waits until the window is mapped; the log starts empty.
  // A test may call it again for a fresh form.
  void SetUp() override;

 public:  // for the tables of cases, whose lambdas take the fixture
  template <class T>
  T& Model(const std::string& name) {
    return form_->Component<T>(name);
  }
  // The widget that carries the control's name (the form's: its GtkLayout).
  GtkWidget* Widget(const std::string& name);
  GtkWindow* Window();
  // Processes every pending event and paints every pending update.
  void Pump();
  // A key press as the keyboard gives it: to the window, which hands it to the focus widget.
  void PressKey(guint keyval, GdkModifierType modifiers = static_cast<GdkModifierType>(0));
  // Position and size of the widget in the window's client area.
  GdkRectangle PlaceOf(GtkWidget* widget);
  // Colour of the window's pixel at (x, y) of the widget, as 0xRRGGBB.
  std::uint32_t PixelOf(GtkWidget* widget, int x, int y);

 protected:
  // Declared first, so that the backend, which shows it, goes first.
  std::unique_ptr<TestForm> form_;
  std::unique_ptr<gtk::GtkBackend> backend_;

 private:
  static std::unique_ptr<XvfbServer> xvfb_;
};

}  // namespace tombax::e2e

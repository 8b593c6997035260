#pragma once
// The program's main window TForm1, created as the program's entry creates it and shown by the
// GTK backend in the test process on an Xvfb server of the test's own. Tests drive it with XTest
// clicks and key presses, as a user does, and read it back through its widgets and pixels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "designer/form1.h"
#include "gtk/gtk_backend.h"
// After the window layer: Xlib's macros (KeyPress among them) would clash with its names.
#include "x_window.h"
#include "xvfb_server.h"

namespace tombax::e2e {

class DesignerWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // Initialises the form unit, creates Form1, shows it and waits until it is painted.
  void SetUp() override;
  // A failed test leaves the window's picture next to the test output.
  void TearDown() override;

  designer::TForm1& Form() { return *form_; }
  // A left click in the middle of the widget that shows the control.
  void ClickOn(const std::string& name);
  // A middle click into the edit field near its right end, behind a short text: pastes the
  // primary selection at the end of the text.
  void MiddleClickAtEnd(const std::string& name);
  // Drags the selected text of one edit field into another with the left button and drops
  // it near the target's right end, behind a short text.
  void DragSelection(const std::string& from, const std::string& to);
  // Real key presses: the keys that type the text's characters (printable ASCII), or one key,
  // with the key `held` (Control_L, ...) when one is given.
  void Type(const std::string& text);
  void PressKey(KeySym symbol, KeySym held = NoSymbol);
  // Clicks into the edit field, waits until it has the keyboard focus and moves to its end.
  void FocusField(const std::string& name);
  // The same, then empties the field with Backspace.
  void ClearField(const std::string& name);
  // Returns once the program has handled every click and key sent so far and painted.
  void Settle();
  // Handles events until the condition holds, for at most a few seconds; returns whether it held.
  bool WaitFor(const std::function<bool()>& condition);

  std::string EntryText(const std::string& name);
  WindowPixels Grab();

 private:
  Window XWindow();

  static std::unique_ptr<XvfbServer> xvfb_;
  static std::unique_ptr<XConnection> x_;
  // Declared first, so that the backend, which shows it, goes first.
  std::unique_ptr<designer::TForm1> form_;
  std::unique_ptr<gtk::GtkBackend> backend_;
};

}  // namespace tombax::e2e

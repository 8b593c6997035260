#pragma once
// The real tombax program running on an Xvfb server of its own, with its main window found.

#include <memory>
#include <string>

#include "child_process.h"
#include "x_window.h"
#include "xvfb_server.h"

namespace tombax::e2e {

// The main window's title once the window is created.
inline const std::string kMainWindowTitle = "TOMBAX+   v. 1.3  (Oto Bukvar, XQ7ZVB)";

class TombaxSession {
 public:
  // Starts Xvfb and the program, waits (bounded) for the main window and for its first
  // painting; throws std::runtime_error when the window does not appear.
  explicit TombaxSession(const std::string& program);

  XConnection& X() { return *x_; }
  Window MainWindow() const { return window_; }
  ChildProcess& Program() { return *program_; }

 private:
  XvfbServer xvfb_;
  std::unique_ptr<XConnection> x_;
  std::unique_ptr<ChildProcess> program_;
  Window window_ = 0;
};

}  // namespace tombax::e2e

// Start of the program under Xvfb and the wait for its main window.

#include "tombax_session.h"

#include <chrono>
#include <stdexcept>

namespace tombax::e2e {
namespace {

// Generous: a fresh machine may build its font cache on the first start.
constexpr std::chrono::milliseconds kWindowTimeout{30000};
constexpr std::chrono::milliseconds kPaintTimeout{5000};

}  // namespace

TombaxSession::TombaxSession(const std::string& program)
    : x_(std::make_unique<XConnection>(xvfb_.DisplayName())),
      program_(std::make_unique<ChildProcess>(std::vector<std::string>{program},
                                              std::vector<std::string>{"DISPLAY=" + xvfb_.DisplayName()})) {
  const std::optional<Window> window = x_->WaitForWindow(kMainWindowTitle, kWindowTimeout);
  if (!window) throw std::runtime_error("no window titled \"" + kMainWindowTitle + "\" appeared");
  window_ = *window;
  x_->WaitUntilStill(window_, kPaintTimeout);
}

}  // namespace tombax::e2e

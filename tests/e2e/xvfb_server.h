#pragma once
// A virtual X server (Xvfb, 1024 x 768, 24-bit colour) of a test's own, on a display number
// that the server picks itself among the free ones.

#include <memory>
#include <string>

#include "child_process.h"

namespace tombax::e2e {

class XvfbServer {
 public:
  // Starts the server and waits (bounded) until it accepts connections; throws
  // std::runtime_error when it does not come up.
  XvfbServer();
  // ":N", for the DISPLAY variable.
  const std::string& DisplayName() const { return display_name_; }

 private:
  std::unique_ptr<ChildProcess> process_;
  std::string display_name_;
};

}  // namespace tombax::e2e

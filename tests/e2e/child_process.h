#pragma once
// A program started by a test, ended on every path: killed when the object goes, and by the
// kernel when the test process itself dies.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tombax::e2e {

class ChildProcess {
 public:
  // Starts the program (looked up in PATH when it has no "/") with the arguments; environment:
  // the test's own, with the given "NAME=value" entries replacing or adding variables.
  // inherited_fds stay open in the child. Throws std::runtime_error when fork fails.
  ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
               const std::vector<int>& inherited_fds = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits up to the timeout for the program to end; its wait status, or nothing when it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool Running();
  // Ends the program: SIGTERM, then SIGKILL when it has not ended within a second.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace tombax::e2e

// Xvfb started with -displayfd: it chooses a free display number and writes it to a pipe once it
// accepts connections, so tests running side by side never race for a number.

#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tombax::e2e {
namespace {

constexpr std::chrono::milliseconds kStartTimeout{15000};

// Reads the display number line from the pipe; empty when none came in time.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;  // the server ended without a number
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

}  // namespace

XvfbServer::XvfbServer() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe for Xvfb failed");
  process_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                               "1024x768x24", "-nolisten", "tcp"},
      std::vector<std::string>{}, std::vector<int>{fds[1]});
  close(fds[1]);
  const std::string number = ReadDisplayNumber(fds[0]);
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start (is it installed?)");
  display_name_ = ":" + number;
}

}  // namespace tombax::e2e

// Starting, waiting for and ending a test's child programs.

#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tombax::e2e {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};
constexpr std::chrono::milliseconds kGraceAfterTerm{1000};
constexpr int kExecFailed = 127;  // the shell's status for a command that could not be run

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The test's environment with the entries replaced or added.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string existing = *entry;
    bool replaced = false;
    for (const std::string& override_entry : overrides) {
      if (NameOf(override_entry) == NameOf(existing)) replaced = true;
    }
    if (!replaced) merged.push_back(existing);
  }
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment,
                           const std::vector<int>& inherited_fds) {
  // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
  std::vector<std::string> arguments = command;
  std::vector<std::string> variables = MergedEnvironment(environment);
  std::vector<char*> argv = PointersTo(arguments);
  std::vector<char*> envp = PointersTo(variables);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(kExecFailed);  // the test died before the line above
    for (int fd : inherited_fds) fcntl(fd, F_SETFD, 0);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(kExecFailed);
  }
}

ChildProcess::~ChildProcess() { Stop(); }

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!status_) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      status_ = status;
    } else if (done < 0 && errno != EINTR) {
      status_ = W_EXITCODE(kExecFailed, 0);  // no such child any more: count it as ended
    } else if (std::chrono::steady_clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(kPollInterval);
    }
  }
  return status_;
}

bool ChildProcess::Running() { return !WaitForExit(std::chrono::milliseconds(0)); }

void ChildProcess::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  if (WaitForExit(kGraceAfterTerm)) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  status_ = status;
}

}  // namespace tombax::e2e

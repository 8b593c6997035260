// Running random actions in a child process: a page shared with the child tells which action it
// was at and what broke, a one-second timer per action ends a child that hangs.

#include "random_session.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "window_invariants.h"

namespace tombax::random_use {
namespace {

namespace fs = std::filesystem;

constexpr int kBrokenInvariant = 3;

// What the child leaves for its parent.
struct Report {
  std::size_t action;
  char what[512];
};

// Arms (or, with 0, disarms) the timer whose signal ends the child: an action may take a second.
void Watchdog(long seconds) {
  itimerval timer{};
  timer.it_value.tv_sec = seconds;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

[[noreturn]] void RunChild(const std::vector<Action>& actions, Report* report, const fs::path& folder) {
  signal(SIGALRM, SIG_DFL);
  fs::create_directories(folder);
  fs::current_path(folder);
  WindowInvariants window;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    report->action = i;
    Watchdog(1);
    std::string broken;
    try {
      broken = window.Apply(actions[i]);
    } catch (const std::exception& error) {
      broken = std::string("an error left a handler: ") + error.what();
    }
    Watchdog(0);
    if (!broken.empty()) {
      std::snprintf(report->what, sizeof report->what, "%s", broken.c_str());
      _exit(kBrokenInvariant);
    }
  }
  fs::current_path(folder.parent_path());
  fs::remove_all(folder);
  _exit(0);
}

// How a child that did not finish ended.
std::string Ending(int status, const Report& report) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == kBrokenInvariant) return report.what;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "the action took longer than one second";
  if (WIFSIGNALED(status)) return std::string("the program died of signal ") + strsignal(WTERMSIG(status));
  return "the program ended with status " + std::to_string(WEXITSTATUS(status)) +
         " (a sanitizer report stands above)";
}

}  // namespace

Outcome RunActions(const std::vector<Action>& actions) {
  void* page = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) throw std::runtime_error("no shared page for the child's report");
  auto* report = new (page) Report{};
  static int run = 0;
  const fs::path folder = fs::path(::testing::TempDir()) /
                          ("tombax_random_" + std::to_string(getpid()) + "_" + std::to_string(run++));
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a child process");
  if (child == 0) RunChild(actions, report, folder);
  int status = 0;
  waitpid(child, &status, 0);
  Outcome outcome;
  outcome.failed = !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (outcome.failed) {
    outcome.action = report->action;
    outcome.what = Ending(status, *report);
    fs::remove_all(folder);
  }
  munmap(page, sizeof(Report));
  return outcome;
}

}  // namespace tombax::random_use

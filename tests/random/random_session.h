#pragma once
// One run of random actions on a fresh main window in a child process of its own, so that a
// crash, a sanitizer report or a hang ends only the child: every action runs under a one-second
// watchdog and the window's invariants are checked after it.

#include <cstddef>
#include <string>
#include <vector>

#include "random_actions.h"

namespace tombax::random_use {

struct Outcome {
  bool failed = false;
  std::size_t action = 0;  // index of the action during or after which it failed
  std::string what;        // the broken invariant, or how the child ended
};

// Runs the actions in a child process working in a temporary folder of its own.
Outcome RunActions(const std::vector<Action>& actions);

}  // namespace tombax::random_use

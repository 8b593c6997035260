#pragma once
// Applying one random action to the headless main window and what must hold after it.

#include <cstdint>
#include <string>

#include "random_actions.h"

namespace tombax::random_use {

// The state of a session that the invariants need besides the window itself.
class WindowInvariants {
 public:
  // Creates the main window as the program does (in the calling process).
  WindowInvariants();
  // Carries out the action as a user would (a control the user cannot reach is left alone) and
  // returns the first invariant it broke, or an empty text.
  std::string Apply(const Action& action);

 private:
  std::string AfterEveryAction() const;
  std::string Save(bool folder_in_the_way);

  bool mode_set_ = false;  // an option change or Check has set the window's width
};

}  // namespace tombax::random_use

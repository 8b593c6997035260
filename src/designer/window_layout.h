#pragma once
// The main window's layout: every control with its position, size, caption, initial state,
// font, tab order and event binding.

#include "ui/layout.h"

namespace tombax::designer {

ui::FormLayout MainWindowLayout();

}  // namespace tombax::designer

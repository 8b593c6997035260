// The memo's line list: clearing and assigning lines by index, each change shown at once.

#include <stdexcept>

#include "ui/controls.h"

namespace tombax::ui {

void TStrings::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  owner_.Notify(Property::Lines);
}

void TStrings::Put(int index, const std::string& text) {
  if (index < 0) throw std::out_of_range("line index " + std::to_string(index) + " is negative");
  const auto position = static_cast<std::size_t>(index);
  if (position >= lines_.size()) {
    lines_.push_back(text);
  } else {
    lines_[position] = text;
  }
  owner_.Notify(Property::Lines);
}

}  // namespace tombax::ui

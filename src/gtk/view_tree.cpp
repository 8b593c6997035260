// Lookup of views by control and of a container's children in tab order.

#include "gtk/view_tree.h"

#include <algorithm>

namespace tombax::gtk {

// The reference is taken before the unique_ptr moves into views_, which owns the view. The map
// holds only a non-owning pointer keyed by the control.
ControlView& ViewTree::Add(std::unique_ptr<ControlView> view) {
  ControlView& added = *view;
  by_control_[&added.Control()] = &added;
  views_.push_back(std::move(view));
  return added;
}

ControlView* ViewTree::Find(const ui::TControl& control) const {
  const auto found = by_control_.find(&control);
  return found == by_control_.end() ? nullptr : found->second;
}

// Children without a view, or with a negative tab order, are left out.
std::vector<ControlView*> ViewTree::InTabOrder(const ui::TControl& parent) const {
  std::vector<ControlView*> ordered;
  for (const ui::TControl* child : parent.Children()) {
    ControlView* view = Find(*child);
    if (view != nullptr && child->TabOrder() >= 0) ordered.push_back(view);
  }
  // stable_sort keeps children with equal tab order in their Children() order. For example, tab
  // orders 1, 0, 1 give the second child, then the first, then the third.
  std::stable_sort(ordered.begin(), ordered.end(), [](const ControlView* a, const ControlView* b) {
    return a->Control().TabOrder() < b->Control().TabOrder();
  });
  return ordered;
}

// The map is emptied before the views are destroyed, so it never points at freed views.
void ViewTree::Clear() {
  by_control_.clear();
  views_.clear();
}

}  // namespace tombax::gtk

#pragma once
// The views of one form's controls, found by their control.

#include <map>
#include <memory>
#include <vector>

#include "gtk/control_view.h"

namespace tombax::gtk {

class ViewTree {
 public:
  ControlView& Add(std::unique_ptr<ControlView> view);
  // The view of the control; nullptr when it has none.
  ControlView* Find(const ui::TControl& control) const;
  const std::vector<std::unique_ptr<ControlView>>& All() const { return views_; }
  // The views of the control's children that take the focus, in their tab order.
  std::vector<ControlView*> InTabOrder(const ui::TControl& parent) const;
  void Clear();

 private:
  std::vector<std::unique_ptr<ControlView>> views_;
  std::map<const ui::TControl*, ControlView*> by_control_;
};

}  // namespace tombax::gtk

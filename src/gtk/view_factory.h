#pragma once
// Makes the view of each control by its class; radio buttons join the GTK group of their parent.

#include <map>
#include <memory>

#include "gtk/control_view.h"
#include "ui/layout.h"

namespace tombax::gtk {

class ViewFactory {
 public:
  // layout: the form's layout, which holds what the model does not (right-to-left reading).
  ViewFactory(ViewHost& host, const ui::FormLayout& layout) : host_(host), layout_(layout) {}
  // The view of one control inside a form; throws std::logic_error for a form.
  std::unique_ptr<ControlView> Make(ui::TControl& control);

 private:
  bool RightToLeft(const ui::TControl& control) const;

  ViewHost& host_;
  const ui::FormLayout& layout_;
  std::map<const ui::TControl*, GtkWidget*> radio_groups_;  // parent -> a button of its group
};

}  // namespace tombax::gtk

#pragma once
// A label: a GtkLabel with its text at the top left of its box, on the parent's background.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class LabelView : public ControlView {
 public:
  explicit LabelView(ui::TLabel& label);

 protected:
  bool AutoSize() const override { return true; }
  void ShowOwn(ui::Property what) override;
};

}  // namespace tombax::gtk

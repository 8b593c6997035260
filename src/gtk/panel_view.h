#pragma once
// A panel: an event box with its own window, painted in the parent's colour with a raised
// bevel, holding a GtkFixed for its children.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class PanelView : public ControlView {
 public:
  explicit PanelView(ui::TPanel& panel);
  GtkWidget* ChildContainer() const override { return fixed_; }

 protected:
  void ShowOwn(ui::Property what) override;

 private:
  PanelView(ui::TPanel& panel, GtkWidget* box, GtkWidget* fixed);
  GtkWidget* fixed_;
};

}  // namespace tombax::gtk

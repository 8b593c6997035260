#pragma once
// A spin edit: a GtkSpinButton limited to the model's range; a value the user sets goes to the
// model, which raises its change event once.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class SpinView : public ControlView {
 public:
  SpinView(ui::TSpinEdit& spin, ViewHost& host);

  // GTK shows a new value set by the user: the model takes it, and the field shows the model's.
  void ValueChanged();

 protected:
  void ShowOwn(ui::Property what) override;

 private:
  ui::TSpinEdit& spin_;
  ViewHost& host_;
};

}  // namespace tombax::gtk

#pragma once
// A radio button: a GtkRadioButton in the GTK group of its parent. A user's click raises each
// model change event exactly once, with the model's semantics, whatever order GTK toggles in.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class RadioView : public ControlView {
 public:
  // group_member: a button of the same parent already made, or nullptr for the first one.
  RadioView(ui::TRadioButton& radio, ViewHost& host, GtkWidget* group_member, bool right_to_left);

  // GTK toggled the button; only its activation carries the user's choice to the model.
  void Toggled();

 protected:
  bool AutoSize() const override { return true; }
  void ShowOwn(ui::Property what) override;

 private:
  ui::TRadioButton& radio_;
  ViewHost& host_;
  GtkWidget* label_;
};

}  // namespace tombax::gtk

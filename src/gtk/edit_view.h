#pragma once
// An edit: a GtkEntry whose character keys go through the model's key-press event first and
// whose typed text is written back into the model.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class EditView : public ControlView {
 public:
  EditView(ui::TEdit& edit, ViewHost& host);

  // A key pressed in the field. Character keys are offered to the model's key-press event;
  // returns true when the handler swallowed the key, and rewrites keyval when it replaced it.
  bool KeyPressed(unsigned& keyval);
  // The field's text was changed by the user: the model takes it.
  void TextEdited();

 protected:
  void ShowOwn(ui::Property what) override;

 private:
  ui::TEdit& edit_;
  ViewHost& host_;
};

}  // namespace tombax::gtk

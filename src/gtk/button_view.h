#pragma once
// A bitmap button: a GtkButton with a mnemonic caption, its face in the control's colour and its
// caption in the control's font. It sits in an event box of its own window, so that it lies
// above the memo, whose text view has a window of its own.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class ButtonView : public ControlView {
 public:
  ButtonView(ui::TBitBtn& button, ViewHost& host);

  // The user clicked the button (mouse, Space, Enter or its accelerator).
  void Clicked();

 protected:
  void ShowOwn(ui::Property what) override;

 private:
  ButtonView(ui::TBitBtn& button, ViewHost& host, GtkWidget* box, GtkWidget* gtk_button);
  ui::TBitBtn& button_;
  ViewHost& host_;
  GtkWidget* label_;
};

}  // namespace tombax::gtk

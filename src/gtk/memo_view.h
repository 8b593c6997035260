#pragma once
// A memo: a GtkTextView in a sunken frame showing the model's lines. The program writes the
// lines; the user reads them (the view is not editable, so the model stays the one truth).

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class MemoView : public ControlView {
 public:
  explicit MemoView(ui::TMemo& memo);

 protected:
  void ShowOwn(ui::Property what) override;

 private:
  MemoView(ui::TMemo& memo, GtkWidget* frame, GtkWidget* text_view);
  ui::TMemo& memo_;
};

}  // namespace tombax::gtk

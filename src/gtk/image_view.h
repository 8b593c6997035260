#pragma once
// A picture control: a GtkDrawingArea whose expose handler only paints the control's canvas.
// The program draws into the canvas; every drawing asks the area to be painted again.

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class ImageView : public ControlView {
 public:
  explicit ImageView(ui::TImage& image);

 protected:
  void ShowOwn(ui::Property what) override;
};

}  // namespace tombax::gtk

// The picture control: its canvas is made on first use at the control's size, and every drawing
// on it tells the observer to show the picture again.

#include "ui/controls.h"

namespace tombax::ui {

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(Width(), Height());
    canvas_->OnChange = [this] { Notify(Property::Picture); };
  }
  return *canvas_;
}

}  // namespace tombax::ui

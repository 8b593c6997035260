// Clearing the picture area.

#include "designer/picture.h"

#include "designer/form1.h"

namespace tombax::designer {

void Smaz_Obr() {
  ui::TCanvas& canvas = Form1->Image1.Canvas();
  canvas.Brush.Color = ui::clWhite;
  // The pen is set white as well, so the rectangle's outline does not leave a border around the
  // cleared area.
  canvas.Pen.Color = ui::clWhite;
  canvas.Brush.Style = ui::TBrushStyle::bsSolid;
  canvas.Rectangle(0, 0, Form1->Image1.Width(), Form1->Image1.Height());
  Form1->Image1.Refresh();
}

}  // namespace tombax::designer

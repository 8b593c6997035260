// The active result: the cascade drawing and the element-value list below it.

#include "designer/active_output.h"

#include <cstdint>

#include "core/element_values.h"
#include "core/value_text.h"
#include "designer/cascade_drawings.h"
#include "designer/form1.h"
#include "designer/list_cursor.h"
#include "designer/unit.h"
#include "designer/window_modes.h"

namespace tombax::designer {

void Kresli_Aktivni() {
  ui::TCanvas& canvas = Form1->Image1.Canvas();
  canvas.Pen.Color = ui::clBlack;
  canvas.Brush.Color = ui::clWhite;
  const std::int32_t stages = Urci_Pocet_OZ();
  if (Design.Druh == 'D') Schema_Akt_DP(stages, Design.Stupen, 10, 55);
  if (Design.Druh == 'H') Schema_Akt_HP(stages, Design.Stupen, 10, 55);
  Vypis_Akt();
}

// Every line is followed by the wrap test, so the two lines of one element number may stand in
// two columns.
void Vypis_Akt() {
  TForm1& f = *Form1;
  ui::TCanvas& canvas = f.Image1.Canvas();
  canvas.Brush.Color = ui::clWhite;
  ListCursor at(5, 120, 120, f.Image1.Height());
  for (const ElementValue& element : ActiveElementValues(Design)) {
    canvas.TextOut(at.X(), at.Y(), Format_Hodnoty(element.letter, element.index, element.value));
    at.Down(15);
    at.WrapIfTooLow();
  }
  canvas.TextOut(Design.Stupen * 80 + 20, 70, "(A=+" + f.Edit_Zesil.Text() + ")");
}

}  // namespace tombax::designer

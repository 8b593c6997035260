// The symbol test page: one of each element symbol on a clear picture, for checking their looks.

#include "designer/form1.h"
#include "designer/picture.h"
#include "designer/schematic_symbols.h"

namespace tombax::designer {

// A solid black pen on the cleared picture; every label carries the index 0.
void TForm1::maluj_schema(TControl* /*Sender*/) {
  Smaz_Obr();
  ui::TCanvas& canvas = Image1.Canvas();
  canvas.Pen.Style = ui::TPenStyle::psSolid;
  canvas.Pen.Color = ui::clBlack;
  Uzel(100, 100);
  Civka_Vod(0, 100, 100);
  Civka_Svis(0, 180, 100);
  Kond_Vod(0, 220, 100);
  Kond_Svis(0, 270, 100);
  Odpor_Vod(0, 300, 100);
  Odpor_Svis(0, 370, 100);
}

}  // namespace tombax::designer

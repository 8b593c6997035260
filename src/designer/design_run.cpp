// START: the order from the order field, the synthesis, and the schematic with its element values
// (or the no-solution text) in place of the picture.

#include "designer/design_run.h"

#include <string>

#include "core/prototypes.h"
#include "designer/active_design_run.h"
#include "designer/active_output.h"
#include "designer/form1.h"
#include "designer/passive_output.h"
#include "designer/picture.h"
#include "designer/unit.h"

namespace tombax::designer {
namespace {

// The memo line that reports a lowered order. It is shown once: a START that lowers the order
// again while the line still stands adds nothing.
void ReportLoweredOrder(TMemo& memo) {
  const std::string message = "The order > " + std::to_string(Design.Max_Stupen) + " => changed.";
  memo.SetVisible(true);
  for (const std::string& line : memo.Lines().All()) {
    if (line == message) return;
  }
  memo.Lines().Put(1, message);
}

}  // namespace

// START leaves itself enabled, so it can be pressed again at once; a change of the order or of
// the uniform R/C choice in between gives a new design from the same checked values.
void TForm1::Start(TControl* /*Sender*/) {
  Design.Stupen = SpinEdit_Stupen.Value();
  Design.Posledni = 'S';
  Design.Pocet_OZ = 1;
  if (Design.Stupen > Design.Max_Stupen) {
    ReportLoweredOrder(Memo1);
    Design.Stupen = Design.Max_Stupen;
  }
  if (Design.Stupen == 4 || Design.Stupen == 5) Design.Pocet_OZ = 2;
  if (Design.Stupen == 6) Design.Pocet_OZ = 3;
  Design.Bez_Reseni = 0;
  Vypocet();
  Smaz_Obr();
  Image1.Canvas().Pen.Color = ui::clBlack;
  if (Design.Bez_Reseni == 1) {
    Nema_Reseni();
  } else if (Design.Typ == 'A') {
    Kresli_Aktivni();
  } else if (Design.Typ == 'P') {
    Kresli_Pasivni();
  }
}

void Vypocet() {
  if (Design.Aprox == 'B') Butterworth_g(Design);
  if (Design.Aprox == 'C') Cebysev_g(Design);
  if (Design.Typ == 'A') Vypocet_Akt();
  if (Design.Typ == 'P') Pasivni_R(Design, Form1->RadioButton_Pi.Checked());
}

void Nema_Reseni() {
  ui::TCanvas& canvas = Form1->Image1.Canvas();
  canvas.TextOut(50, 50, "No solution for this schematic.");
  canvas.TextOut(50, 70, "Please change the amplification of OA.");
}

}  // namespace tombax::designer

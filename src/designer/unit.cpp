// Start-up of the form unit: layout registration and the initial design state.

#include "designer/unit.h"

#include "designer/window_layout.h"
#include "ui/layout.h"

namespace tombax::designer {

DesignState Design;

void InitializeUnit() {
  ui::RegisterLayout("TForm1", "FORMDATA", MainWindowLayout());
  Design = DesignState{};
  Design.Text_Bmax = "-1.0";
  Design.Text_Bmin = "-20";
  Design.Text_f1 = "1.00";
  Design.Text_f2 = "2.00";
  Design.Jednotka_f = "kHz";
  Design.Text_f3 = "3.00";
  Design.Text_f4 = "4.00";
  Design.Cislo_Obr = 0;
  Design.Predpona = "tol_sch-";
  Design.Posledni = 'K';
}

}  // namespace tombax::designer

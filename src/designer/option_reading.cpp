// Reading the option buttons into the option codes.

#include "designer/option_reading.h"

#include "designer/form1.h"
#include "designer/unit.h"

namespace tombax::designer {

// Type is set only when a type button is checked, so with none checked the previous code stays;
// the other codes fall to 'A', 'B' or 'T' when unchecked.
void Cti_Volby() {
  TForm1& f = *Form1;
  Design.Typ = f.RadioButton_Pas.Checked() ? 'P' : 'A';
  if (f.RadioButton_DP.Checked()) Design.Druh = 'D';
  if (f.RadioButton_HP.Checked()) Design.Druh = 'H';
  if (f.RadioButton_PP.Checked()) Design.Druh = 'P';
  if (f.RadioButton_PZ.Checked()) Design.Druh = 'Z';
  Design.Aprox = f.RadioButton_Ceb.Checked() ? 'C' : 'B';
  Design.Topologie = f.RadioButton_Pi.Checked() ? 'P' : 'T';
}

}  // namespace tombax::designer

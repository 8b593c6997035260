// Reading the active design's inputs from the window and showing the clamping on the fields.

#include "designer/active_design_run.h"

#include <string>

#include "core/active_design.h"
#include "core/number_text.h"
#include "designer/form1.h"
#include "designer/unit.h"
#include "designer/window_texts.h"

namespace tombax::designer {
namespace {

// The field's value; only a copy of its text is normalised, the field keeps what it shows.
double ValueOf(const TEdit& field) {
  std::string text = field.Text();
  return Cti_Cislo(text);
}

}  // namespace

void Vypocet_Akt() {
  TForm1& f = *Form1;
  ActiveInputs inputs;
  inputs.uniform_c_checked = f.RadioButton_C.Checked();
  inputs.uniform_r_checked = f.RadioButton_R.Checked();
  inputs.hodn3 = ValueOf(f.Edit_Hodn3);
  inputs.hodn2 = ValueOf(f.Edit_Hodn2);
  inputs.hodn1 = ValueOf(f.Edit_Hodn1);
  inputs.zesil = ValueOf(f.Edit_Zesil);

  const ActiveResult result = tombax::Vypocet_Akt(Design, inputs);

  if (result.amplification == AmplificationLimit::RaisedTo2) f.Edit_Zesil.SetText("2");
  if (result.amplification == AmplificationLimit::LoweredTo100) f.Edit_Zesil.SetText("100");
  if (result.amplification != AmplificationLimit::Within) f.Edit_Zesil.SetColor(kErrorMark);
  TEdit* const uniform_fields[] = {&f.Edit_Hodn1, &f.Edit_Hodn2, &f.Edit_Hodn3};
  for (std::size_t i = 0; i < result.uniform_refused.size(); ++i) {
    if (result.uniform_refused[i]) uniform_fields[i]->SetColor(kErrorMark);
  }
}

}  // namespace tombax::designer

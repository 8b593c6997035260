// Keeping the window consistent with the options: the option handler, the two window modes,
// the uniform-element labels, the order refresh and the stage count.

#include <string>

#include "designer/form1.h"
#include "designer/number_fields.h"
#include "designer/option_reading.h"
#include "designer/tolerance_scheme.h"
#include "designer/unit.h"
#include "designer/window_modes.h"
#include "designer/window_texts.h"

namespace tombax::designer {
namespace {

constexpr int kPassiveWidth = 432;
constexpr int kActiveWidth = 632;
constexpr std::int32_t kPassiveMaxOrder = 9;
constexpr std::int32_t kActiveMaxOrder = 6;

void ChooseUnitTexts(const TForm1& f) {
  const std::string kilo_ohm = std::string("k") + kOhm;
  if (f.RadioButton_MHz.Checked()) {
    Design.Jednotka_f = "MHz";
    Design.Jednotka_C = "nF";
    Design.Jednotka_R = kilo_ohm;
  } else if (f.RadioButton_kHz.Checked()) {
    Design.Jednotka_f = "kHz";
    Design.Jednotka_C = "nF";
    Design.Jednotka_R = kilo_ohm;
  } else {
    Design.Jednotka_f = "Hz";
    Design.Jednotka_C = std::string(kMicro) + "F";
    Design.Jednotka_R = std::string("M") + kOhm;
  }
}

void SetMaxOrder(TForm1& f, std::int32_t max_order) {
  Design.Max_Stupen = max_order;
  f.SpinEdit_Stupen.SetMaxValue(max_order);
}

}  // namespace

// Runs for every option button that changes, and nested when it forces kHz or high pass: every
// run reads the buttons afresh and ignores its sender, so every run leaves the same state.
void TForm1::nastav(TControl* /*Sender*/) {
  Cti_Volby();
  BitBtn_Start.SetEnabled(false);
  Memo1.SetVisible(false);
  SpinEdit_Stupen.Font().SetColor(ui::clBlack);
  ChooseUnitTexts(*this);
  SetMaxOrder(*this, kPassiveMaxOrder);
  Panel_PiT.SetEnabled(true);
  Edit_Rzdr.SetEnabled(true);
  Edit_Rzat.SetEnabled(true);
  if (RadioButton_Akt.Checked()) {
    RadioButton_MHz.SetEnabled(false);
    SetMaxOrder(*this, kActiveMaxOrder);
    Nastav_Aktivni();
    Panel_PiT.SetEnabled(false);
    Edit_Rzdr.SetText("");
    Edit_Rzdr.SetEnabled(false);
    Edit_Rzat.SetEnabled(false);
  } else {
    Nastav_Pasivni();
  }
  if (RadioButton_Pas.Checked()) {
    RadioButton_PP.SetEnabled(true);
    RadioButton_PZ.SetEnabled(true);
    RadioButton_MHz.SetEnabled(true);
  }
  if (RadioButton_Akt.Checked()) {
    RadioButton_PP.SetEnabled(false);
    RadioButton_PZ.SetEnabled(false);
    RadioButton_MHz.SetEnabled(false);
  }
  // An active filter has neither MHz nor band filters; forcing a button runs this handler again.
  if (RadioButton_MHz.Checked() && RadioButton_Akt.Checked()) RadioButton_kHz.SetChecked(true);
  if ((RadioButton_PP.Checked() || RadioButton_PZ.Checked()) && RadioButton_Akt.Checked()) {
    RadioButton_HP.SetChecked(true);
  }
  for (TLabel* unit_label : {&Label_Hz1, &Label_Hz2, &Label_Hz3, &Label_Hz4}) {
    unit_label->SetCaption(Design.Jednotka_f);
  }
  ReadSchemeLabels();
  Tol_Schema();
}

// The uniform element's unit on the three value labels and its letter in the heading.
void TForm1::Stejne_Hodn(TControl* /*Sender*/) {
  const bool uniform_r = RadioButton_R.Checked();
  const std::string& unit = uniform_r ? Design.Jednotka_R : Design.Jednotka_C;
  const TRadioButton& button = uniform_r ? RadioButton_R : RadioButton_C;
  for (TLabel* unit_label : {&Label_Co1, &Label_Co2, &Label_Co3}) unit_label->SetCaption(unit);
  Label_Hodn.SetCaption("Value of uniform " + button.Caption() + " :");
}

// The order chosen in the order field: red below the minimum order, the extra uniform-value
// fields for the stages it needs.
void TForm1::Zmen_Stupen(TControl* /*Sender*/) {
  Design.Stupen = SpinEdit_Stupen.Value();
  SpinEdit_Stupen.Font().SetColor(Design.Stupen < Design.Min_Stupen ? ui::clRed : ui::clBlack);
  Edit_Hodn2.SetEnabled(Design.Stupen >= 4);
  Edit_Hodn3.SetEnabled(Design.Stupen >= 6);
}

void Nastav_Aktivni() {
  Design.Max_Stupen = kActiveMaxOrder;
  Form1->SetWidth(kActiveWidth);
  Form1->Stejne_Hodn(nullptr);
  Form1->Zmen_Stupen(nullptr);
}

void Nastav_Pasivni() { Form1->SetWidth(kPassiveWidth); }

std::int32_t Urci_Pocet_OZ() {
  TForm1& f = *Form1;
  switch (Design.Stupen) {
    case 2:
    case 3:
      f.Edit_Hodn2.SetEnabled(false);
      f.Edit_Hodn3.SetEnabled(false);
      return 1;
    case 4:
    case 5:
      f.Edit_Hodn2.SetEnabled(true);
      f.Edit_Hodn3.SetEnabled(false);
      return 2;
    case 6:
      f.Edit_Hodn2.SetEnabled(true);
      f.Edit_Hodn3.SetEnabled(true);
      return 3;
    default:
      return 1;
  }
}

}  // namespace tombax::designer

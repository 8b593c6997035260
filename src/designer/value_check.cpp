// Check: bring the window into the state of the options, read and test the seven value
// fields, list every failed test in the memo and, when all passed, convert the values, compute the
// minimum order and enable START.

#include <initializer_list>
#include <optional>
#include <string>

#include "core/finite_design.h"
#include "core/minimum_order.h"
#include "core/number_text.h"
#include "designer/form1.h"
#include "designer/unit.h"
#include "designer/window_modes.h"
#include "designer/window_texts.h"

namespace tombax::designer {
namespace {

// Reads a field through the number parser and writes its normalised text back.
double ReadField(TEdit& field) {
  std::string text = field.Text();
  const double value = Cti_Cislo(text);
  field.SetText(text);
  return value;
}

// Collects failed tests as memo lines, one per line from the first, and marks their fields.
class FailureList {
 public:
  explicit FailureList(TMemo& memo) : memo_(memo) {}

  void Report(const std::string& message, std::initializer_list<TEdit*> fields) {
    memo_.SetVisible(true);
    memo_.Lines().Put(counter_, message);
    for (TEdit* field : fields) field->SetColor(kErrorMark);
    ++counter_;
  }
  bool Clean() const { return counter_ == 1; }

 private:
  TMemo& memo_;
  int counter_ = 1;  // memo line index of the next message
};

}  // namespace

void TForm1::Kontrola_Hodnot(TControl* Sender) {
  nastav(Sender);
  Design.Posledni = 'K';
  SetCaption(kWindowCaption);
  Memo1.Lines().Clear();
  Memo1.SetVisible(false);
  SpinEdit_Stupen.Font().SetColor(ui::clBlack);
  SpinEdit_Stupen.SetColor(ui::clWhite);
  Design.Max_Stupen = 9;
  char enter = ui::kKeyEnter;
  Precti_Hodnotu(Sender, enter);
  if (RadioButton_Akt.Checked()) {
    Design.Max_Stupen = 6;
    Nastav_Aktivni();
  } else {
    Nastav_Pasivni();
  }
  BitBtn_Start.SetEnabled(false);
  for (TEdit* field : {&Edit_bmax, &Edit_bmin, &Edit_f1, &Edit_f2, &Edit_f3, &Edit_f4, &Edit_Rzdr,
                       &Edit_Zesil, &Edit_Hodn1, &Edit_Hodn2, &Edit_Hodn3}) {
    field->SetColor(ui::clWhite);
  }

  FailureList failures(Memo1);
  const bool upper_limit = RadioButton_Akt.Checked() && RadioButton_kHz.Checked();

  Design.Bmax = ReadField(Edit_bmax);
  Design.Bmax_Zadane = Design.Bmax;
  if (Design.Bmax >= 0) failures.Report(" B max >= 0dB", {&Edit_bmax});
  if (!(Design.Bmax > -80)) failures.Report(" B max <= -80dB", {&Edit_bmax});

  Design.Bmin = ReadField(Edit_bmin);
  if (Design.Bmin >= Design.Bmax) failures.Report(" B max <= B min", {&Edit_bmax, &Edit_bmin});
  if (!(Design.Bmin >= -80)) failures.Report(" B min < -80dB", {&Edit_bmin});

  // f1 and f2 are read twice: the value kept is that of the two-decimal text. A band edge that
  // only the rounding brings to 0 or onto f1 fails the same test as one typed so, because it
  // would leave the design without a finite edge frequency.
  const double f1_typed = ReadField(Edit_f1);
  Design.F1 = ReadField(Edit_f1);
  if (!(f1_typed > 0) || !(Design.F1 > 0)) failures.Report(" f1 <= 0" + Design.Jednotka_f, {&Edit_f1});
  if (upper_limit && Design.F1 > 100) failures.Report(" f1 > 100" + Design.Jednotka_f, {&Edit_f1});

  const double f2_typed = ReadField(Edit_f2);
  Design.F2 = ReadField(Edit_f2);
  if (!(f2_typed > Design.F1) || !(Design.F2 > Design.F1)) failures.Report(" f2 <= f1", {&Edit_f1, &Edit_f2});
  if (upper_limit && Design.F2 > 100) failures.Report(" f2 > 100" + Design.Jednotka_f, {&Edit_f2});

  Design.F3 = ReadField(Edit_f3);
  if (Edit_f3.Enabled() && !(Design.F3 > Design.F2)) failures.Report(" f3 <= f2", {&Edit_f3, &Edit_f2});
  Design.F4 = ReadField(Edit_f4);
  if (Edit_f4.Enabled() && !(Design.F4 > Design.F3)) failures.Report(" f4 <= f3", {&Edit_f3, &Edit_f4});

  Design.R_Zdroj = ReadField(Edit_Rzdr);
  if (Design.Typ == 'P' && !(Design.R_Zdroj >= 5)) failures.Report(std::string(" Source R < 5") + kOhm, {&Edit_Rzdr});
  if (Design.R_Zdroj > 10000) failures.Report(std::string(" Source R > 10k") + kOhm, {&Edit_Rzdr});

  if (!failures.Clean()) return;

  Design.F1 *= 1000;
  Design.F2 *= 1000;
  Design.F3 *= 1000;
  Design.F4 *= 1000;
  Design.Bmax = -Design.Bmax;
  Design.Bmin = -Design.Bmin;
  // An estimate that is no finite number within the 32-bit range (B max indistinguishable from
  // 0 dB, band edges too close for the order to be counted, a Tchebychev stop-band ratio too
  // large to be counted), or tolerance values that some order would design in values that are
  // not finite (B max a few rounding steps from 0 dB), leaves START disabled.
  const std::optional<std::int32_t> order = Vypocet_Stupne(Design, Design.Aprox, Design.Druh);
  if (!order || !DesignIsFinite(Design)) {
    failures.Report(" Order out of range", {});
    return;
  }
  BitBtn_Start.SetEnabled(true);
  Design.Min_Stupen = *order;
  Label_Stupen.SetCaption("Order (" + std::to_string(*order) + "):");
  if (Design.Min_Stupen > Design.Max_Stupen) SpinEdit_Stupen.Font().SetColor(ui::clRed);
  Design.Stupen = Design.Min_Stupen;
  if (Design.Typ == 'A') {
    Edit_Hodn2.SetEnabled(false);
    Edit_Hodn3.SetEnabled(false);
    if (Design.Stupen > 3) Edit_Hodn2.SetEnabled(true);
    if (Design.Stupen > 5) Edit_Hodn3.SetEnabled(true);
  }
  SpinEdit_Stupen.SetValue(Design.Stupen);
  SpinEdit_Stupen.SetEnabled(true);
}

}  // namespace tombax::designer

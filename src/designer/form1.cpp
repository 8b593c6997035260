// TForm1: construction from the registered layout, the published handlers by name, and the
// window's own handlers (creation, END, memo hiding).

#include "designer/form1.h"

#include <functional>
#include <map>

#include "designer/tolerance_scheme.h"
#include "designer/window_texts.h"

namespace tombax::designer {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm("TForm1") {}

ui::TNotifyEvent TForm1::NotifyMethod(const std::string& name) {
  using Method = void (TForm1::*)(TControl*);
  static const std::map<std::string, Method> methods = {
      {"Aktivace", &TForm1::Aktivace},       {"Konec", &TForm1::Konec},
      {"Kontrola_Hodnot", &TForm1::Kontrola_Hodnot}, {"Start", &TForm1::Start},
      {"Uloz_Obr", &TForm1::Uloz_Obr},       {"nastav", &TForm1::nastav},
      {"Stejne_Hodn", &TForm1::Stejne_Hodn}, {"Zmen_Stupen", &TForm1::Zmen_Stupen},
      {"Zmena", &TForm1::Zmena},             {"maluj_schema", &TForm1::maluj_schema},
  };
  auto found = methods.find(name);
  if (found == methods.end()) return {};
  Method method = found->second;
  return [this, method](TControl* sender) { (this->*method)(sender); };
}

ui::TKeyPressEvent TForm1::KeyPressMethod(const std::string& name) {
  if (name != "Precti_Hodnotu") return {};
  return [this](TControl* sender, char& key) { Precti_Hodnotu(sender, key); };
}

// Window creation: memo colour, black order text, the start-up tolerance scheme, the caption
// and the ohm signs.
void TForm1::Aktivace(TControl* /*Sender*/) {
  Memo1.SetColor(kErrorMark);
  SpinEdit_Stupen.Font().SetColor(ui::clBlack);
  Tol_Schema();
  SetCaption(kWindowCaption);
  Label_OhmZdr.SetCaption(kOhm);
  Label_OhmZat.SetCaption(kOhm);
}

// END: closing the main window ends the program, with no question asked.
void TForm1::Konec(TControl* /*Sender*/) { Close(); }

void TForm1::Zmena(TControl* /*Sender*/) { Memo1.SetVisible(false); }

}  // namespace tombax::designer

/*
 * Declares the main window that the free functions reach through the global Form1, while the
 * design itself lives in Design. Option buttons run nastav, which reads them through Cti_Volby.
 * Keys in the value fields go through Precti_Hodnotu and withdraw START. Start runs the synthesis
 * and draws on Image1. Layout event names are turned into calls on this window by NotifyMethod and
 * KeyPressMethod.
 */
#pragma once
// The main window TForm1: its 71 controls, reached by the names of the window layout, and the
// published handlers the layout's events are bound to.

#include <string>

#include "ui/form.h"

namespace tombax::designer {

using ui::TBitBtn;
using ui::TControl;
using ui::TEdit;
using ui::TImage;
using ui::TLabel;
using ui::TMemo;
using ui::TPanel;
using ui::TRadioButton;
using ui::TSpinEdit;

class TForm1 : public ui::TForm {
 public:
  TForm1();

  // Option panels.
  TPanel& Panel_Typ = Component<TPanel>("Panel_Typ");
  TLabel& Label_Typ = Component<TLabel>("Label_Typ");
  // Checked gives kind 'P', otherwise 'A'; the active kind disables MHz, the band types, the Pi/T
  // panel and both resistance fields.
  TRadioButton& RadioButton_Pas = Component<TRadioButton>("RadioButton_Pas");
  TRadioButton& RadioButton_Akt = Component<TRadioButton>("RadioButton_Akt");
  TPanel& Panel_Druh = Component<TPanel>("Panel_Druh");
  TLabel& Label_Druh = Component<TLabel>("Label_Druh");
  TRadioButton& RadioButton_DP = Component<TRadioButton>("RadioButton_DP");
  TRadioButton& RadioButton_HP = Component<TRadioButton>("RadioButton_HP");
  // Band pass and band reject are disabled for an active filter, and a checked one is replaced by
  // high pass.
  TRadioButton& RadioButton_PP = Component<TRadioButton>("RadioButton_PP");
  TRadioButton& RadioButton_PZ = Component<TRadioButton>("RadioButton_PZ");
  TPanel& Panel_Aprox = Component<TPanel>("Panel_Aprox");
  TLabel& Label_Aprox = Component<TLabel>("Label_Aprox");
  TRadioButton& RadioButton_Ceb = Component<TRadioButton>("RadioButton_Ceb");
  TRadioButton& RadioButton_But = Component<TRadioButton>("RadioButton_But");
  TPanel& Panel_kHz = Component<TPanel>("Panel_kHz");
  TLabel& Label_kHz = Component<TLabel>("Label_kHz");
  // MHz and kHz give nanofarads and kilo-ohms as units, Hz gives microfarads and megohms; an
  // active filter forces kHz in place of MHz.
  TRadioButton& RadioButton_kHz = Component<TRadioButton>("RadioButton_kHz");
  TRadioButton& RadioButton_MHz = Component<TRadioButton>("RadioButton_MHz");
  TRadioButton& RadioButton_Hz = Component<TRadioButton>("RadioButton_Hz");
  TPanel& Panel_PiT = Component<TPanel>("Panel_PiT");
  TLabel& Label_PiT = Component<TLabel>("Label_PiT");
  // Picks topology 'P' or 'T' and is passed to the passive rescaling.
  TRadioButton& RadioButton_Pi = Component<TRadioButton>("RadioButton_Pi");
  TRadioButton& RadioButton_T = Component<TRadioButton>("RadioButton_T");

  // Active-filter group.
  TPanel& Panel_doplnky = Component<TPanel>("Panel_doplnky");
  TLabel& Label_Stejne_hodn = Component<TLabel>("Label_Stejne_hodn");
  TRadioButton& RadioButton_R = Component<TRadioButton>("RadioButton_R");
  TRadioButton& RadioButton_C = Component<TRadioButton>("RadioButton_C");
  TLabel& Label_A = Component<TLabel>("Label_A");
  TEdit& Edit_Zesil = Component<TEdit>("Edit_Zesil");
  TLabel& Label_Hodn = Component<TLabel>("Label_Hodn");
  TLabel& Label_1 = Component<TLabel>("Label_1");
  TEdit& Edit_Hodn1 = Component<TEdit>("Edit_Hodn1");
  TLabel& Label_Co1 = Component<TLabel>("Label_Co1");
  TLabel& Label_2 = Component<TLabel>("Label_2");
  // Enabled from order 4, and Edit_Hodn3 from order 6, the orders with a second and a third
  // amplifier stage.
  TEdit& Edit_Hodn2 = Component<TEdit>("Edit_Hodn2");
  TLabel& Label_Co2 = Component<TLabel>("Label_Co2");
  TLabel& Label_3 = Component<TLabel>("Label_3");
  TEdit& Edit_Hodn3 = Component<TEdit>("Edit_Hodn3");
  TLabel& Label_Co3 = Component<TLabel>("Label_Co3");

  // Value fields: attenuations, band edges, resistances.
  TLabel& Label_bmax = Component<TLabel>("Label_bmax");
  TEdit& Edit_bmax = Component<TEdit>("Edit_bmax");
  TLabel& Label_dBmax = Component<TLabel>("Label_dBmax");
  TLabel& Label_bmin = Component<TLabel>("Label_bmin");
  TEdit& Edit_bmin = Component<TEdit>("Edit_bmin");
  TLabel& Label_dBmin = Component<TLabel>("Label_dBmin");
  TLabel& Label_f1 = Component<TLabel>("Label_f1");
  TEdit& Edit_f1 = Component<TEdit>("Edit_f1");
  TLabel& Label_Hz1 = Component<TLabel>("Label_Hz1");
  TLabel& Label_f2 = Component<TLabel>("Label_f2");
  TEdit& Edit_f2 = Component<TEdit>("Edit_f2");
  TLabel& Label_Hz2 = Component<TLabel>("Label_Hz2");
  TLabel& Label_f3 = Component<TLabel>("Label_f3");
  TEdit& Edit_f3 = Component<TEdit>("Edit_f3");
  TLabel& Label_Hz3 = Component<TLabel>("Label_Hz3");
  TLabel& Label_f4 = Component<TLabel>("Label_f4");
  TEdit& Edit_f4 = Component<TEdit>("Edit_f4");
  TLabel& Label_Hz4 = Component<TLabel>("Label_Hz4");
  TLabel& Label_Rzdr = Component<TLabel>("Label_Rzdr");
  // Cleared and disabled for an active filter; the band filters print its text as the label beside
  // the drawing.
  TEdit& Edit_Rzdr = Component<TEdit>("Edit_Rzdr");
  TLabel& Label_OhmZdr = Component<TLabel>("Label_OhmZdr");
  TLabel& Label_Rzat = Component<TLabel>("Label_Rzat");
  // Overwritten after a passive START with the computed load resistance to two decimals.
  TEdit& Edit_Rzat = Component<TEdit>("Edit_Rzat");
  TLabel& Label_OhmZat = Component<TLabel>("Label_OhmZat");

  // Buttons, order field, message memo and picture.
  TBitBtn& BitBtn_Kontrola = Component<TBitBtn>("BitBtn_Kontrola");
  // Disabled by every key in a value field and by every option change; Start leaves it enabled.
  TBitBtn& BitBtn_Start = Component<TBitBtn>("BitBtn_Start");
  TLabel& Label_Stupen = Component<TLabel>("Label_Stupen");
  // Maximum 9 for passive, 6 for active; Start lowers a larger value, and Zmen_Stupen turns it red
  // below Design.Min_Stupen.
  TSpinEdit& SpinEdit_Stupen = Component<TSpinEdit>("SpinEdit_Stupen");
  // Hidden by Zmena, option changes and value-field keys; Start shows it to report a lowered
  // order.
  TMemo& Memo1 = Component<TMemo>("Memo1");
  TBitBtn& BitBtn_Uloz_obr = Component<TBitBtn>("BitBtn_Uloz_obr");
  TBitBtn& BitBtn_Konec = Component<TBitBtn>("BitBtn_Konec");
  // Every schematic and value list draws on its canvas; its height decides when a list wraps to a
  // new column.
  TImage& Image1 = Component<TImage>("Image1");

  // Published handlers.
  void Aktivace(TControl* Sender);
  void Konec(TControl* Sender);
  void Kontrola_Hodnot(TControl* Sender);
  void Start(TControl* Sender);
  void Uloz_Obr(TControl* Sender);
  void nastav(TControl* Sender);
  void Stejne_Hodn(TControl* Sender);
  void Zmen_Stupen(TControl* Sender);
  // Sets Key to 0 to swallow a key that cannot be part of a number.
  void Precti_Hodnotu(TControl* Sender, char& Key);
  void Zmena(TControl* Sender);
  void maluj_schema(TControl* Sender);

 protected:
  // An unknown name gives an empty event; a known one gives a call through the member pointer on
  // this window.
  ui::TNotifyEvent NotifyMethod(const std::string& name) override;
  // Only Precti_Hodnotu yields a key handler.
  ui::TKeyPressEvent KeyPressMethod(const std::string& name) override;
};

// The one main window; set before its creation handler runs.
extern TForm1* Form1;

}  // namespace tombax::designer

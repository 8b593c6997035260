// The main window's layout table: one row per control, positions in pixels relative to the parent
// (the window when no parent is named), tab order within the parent.

#include "designer/window_layout.h"

#include <utility>

namespace tombax::designer {
namespace {

using ui::ControlClass;
using ui::ControlLayout;
using ui::FontLayout;
using ui::TColor;

// kBold13 is used by the group headings and the active group's labels, kBold12 only by its three
// "?" labels, kButton12White by Save pict. and kButton12 by END.
const FontLayout kBold13{"Sans", 13, true, ui::clBlack};
const FontLayout kBold12{"Sans", 12, true, ui::clBlack};
const FontLayout kButton12{"Sans", 12, false, ui::clBlack};
const FontLayout kButton12White{"Sans", 12, false, ui::clWhite};

// One control row, completed by the chained setters of its initial state and bindings.
struct Row {
  // Place fills the name, class, parent, position, size and caption; every other field keeps the
  // ControlLayout default unless a setter below changes it.
  ControlLayout entry;

  // The order counts within the parent: the window's own controls take 0 to 19 once each (the five
  // option panels 0 to 4, Edit_bmax to Edit_f4 5 to 10, START 11, END 12, and so on up to
  // Panel_doplnky 19), while each panel's radio buttons start again at 0.
  Row& Tab(int order) { entry.tab_order = order; return *this; }
  Row& Checked() { entry.checked = true; return *this; }
  Row& Disabled() { entry.enabled = false; return *this; }
  Row& Hidden() { entry.visible = false; return *this; }
  Row& ReadOnly() { entry.read_only = true; return *this; }
  Row& RightToLeft() { entry.right_to_left = true; return *this; }
  Row& Color(TColor color) { entry.color = color; return *this; }
  Row& Font(const FontLayout& font) { entry.font = font; return *this; }
  // Minimum, maximum and starting value; SpinEdit_Stupen runs from 2 to 9 and starts at 2.
  Row& Range(int min_value, int max_value, int value) {
    entry.min_value = min_value;
    entry.max_value = max_value;
    entry.value = value;
    return *this;
  }
  Row& Lines(std::vector<std::string> lines) { entry.lines = std::move(lines); return *this; }
  // Handlers are given as names, not as pointers, so nothing here checks at compile time that a
  // method of that name exists.
  Row& OnChange(const char* handler) { entry.on_change = handler; return *this; }
  Row& OnClick(const char* handler) { entry.on_click = handler; return *this; }
  Row& OnKeyPress(const char* handler) { entry.on_key_press = handler; return *this; }
};

// The caption defaults to empty, as for the spin edit, memo and image rows; a parent of kWindow
// places the control directly on the window.
Row Place(ControlClass cls, const char* name, const char* parent, int left, int top, int width,
          int height, const char* caption = "") {
  Row row;
  row.entry.name = name;
  row.entry.cls = cls;
  row.entry.parent = parent;
  row.entry.left = left;
  row.entry.top = top;
  row.entry.width = width;
  row.entry.height = height;
  row.entry.caption = caption;
  return row;
}

// Short aliases keep each table row on one line; Radio stands for RadioButton and Button for
// BitBtn.
constexpr ControlClass Panel = ControlClass::Panel;
constexpr ControlClass Label = ControlClass::Label;
constexpr ControlClass Edit = ControlClass::Edit;
constexpr ControlClass Radio = ControlClass::RadioButton;
constexpr ControlClass Spin = ControlClass::SpinEdit;
constexpr ControlClass Button = ControlClass::BitBtn;
constexpr ControlClass Memo = ControlClass::Memo;
constexpr ControlClass Image = ControlClass::Image;
// The empty parent name denotes the window itself.
constexpr const char* kWindow = "";

// Each panel row comes before the rows that name it as parent. Exactly one radio button per panel
// starts checked (passive, low pass, Tchebychev, kHz, Pi), and every radio button here reports its
// change to nastav. The Hz button lies left of kHz and MHz and reads right to left.
std::vector<Row> OptionPanels() {
  return {
      Place(Panel, "Panel_Typ", kWindow, 8, 8, 96, 80).Tab(0),
      Place(Label, "Label_Typ", "Panel_Typ", 8, 0, 34, 17, "Kind:").Font(kBold13),
      Place(Radio, "RadioButton_Pas", "Panel_Typ", 11, 25, 56, 17, "pa&ssive").Checked().OnChange("nastav").Tab(0),
      Place(Radio, "RadioButton_Akt", "Panel_Typ", 11, 45, 49, 17, "&active").OnChange("nastav").Tab(1),

      Place(Panel, "Panel_Druh", kWindow, 112, 8, 160, 110).Tab(1),
      Place(Label, "Label_Druh", "Panel_Druh", 8, 0, 36, 17, "Type:").Font(kBold13),
      Place(Radio, "RadioButton_DP", "Panel_Druh", 8, 25, 61, 17, "&low pass").Checked().OnChange("nastav").Tab(0),
      Place(Radio, "RadioButton_HP", "Panel_Druh", 8, 45, 65, 17, "&high pass").OnChange("nastav").Tab(1),
      Place(Radio, "RadioButton_PP", "Panel_Druh", 8, 65, 69, 17, "&band pass").OnChange("nastav").Tab(2),
      Place(Radio, "RadioButton_PZ", "Panel_Druh", 8, 85, 75, 17, "band &reject").OnChange("nastav").Tab(3),

      Place(Panel, "Panel_Aprox", kWindow, 280, 8, 130, 80).Tab(2),
      Place(Label, "Label_Aprox", "Panel_Aprox", 3, 0, 99, 17, "Approximation:").Font(kBold13),
      Place(Radio, "RadioButton_Ceb", "Panel_Aprox", 12, 25, 78, 17, "&Tchebychev").Checked().OnChange("nastav").Tab(0),
      Place(Radio, "RadioButton_But", "Panel_Aprox", 13, 45, 78, 17, "&Butterworth").OnChange("nastav").Tab(1),

      Place(Panel, "Panel_kHz", kWindow, 8, 120, 176, 56).Tab(3),
      Place(Label, "Label_kHz", "Panel_kHz", 11, 0, 77, 17, "Frequency :").Font(kBold13),
      Place(Radio, "RadioButton_kHz", "Panel_kHz", 64, 22, 37, 17, "kHz").Checked().OnChange("nastav").Tab(0),
      Place(Radio, "RadioButton_MHz", "Panel_kHz", 120, 20, 40, 17, "MHz").OnChange("nastav").Tab(1),
      Place(Radio, "RadioButton_Hz", "Panel_kHz", 8, 20, 34, 19, "Hz").RightToLeft().OnChange("nastav").Tab(2),

      Place(Panel, "Panel_PiT", kWindow, 192, 120, 153, 56).Tab(4),
      Place(Label, "Label_PiT", "Panel_PiT", 7, 2, 68, 17, "Topology :").Font(kBold13),
      Place(Radio, "RadioButton_Pi", "Panel_PiT", 20, 20, 28, 17, "Pi").Checked().OnChange("nastav").Tab(0),
      Place(Radio, "RadioButton_T", "Panel_PiT", 97, 20, 26, 17, "T").OnChange("nastav").Tab(1),
  };
}

// Lies at left 464, beyond the right edge of the passive window; the active mode widens the
// window to bring it into view.
std::vector<Row> ActiveGroup() {
  // Within the panel the three uniform value fields take tab places 2 to 4 before the gain field
  // at 5. Edit_Hodn2 and Edit_Hodn3 start disabled; Kontrola_Hodnot enables them for an active
  // design of order above 3 and above 5. Only RadioButton_C carries the Stejne_Hodn change
  // handler.
  return {
      Place(Panel, "Panel_doplnky", kWindow, 464, 8, 187, 168).Tab(19),
      Place(Label, "Label_Stejne_hodn", "Panel_doplnky", 5, 0, 51, 17, "Uniform").Font(kBold13),
      Place(Radio, "RadioButton_R", "Panel_doplnky", 129, 0, 27, 17, "R").Tab(0),
      Place(Radio, "RadioButton_C", "Panel_doplnky", 86, 0, 27, 17, "C").Checked().OnChange("Stejne_Hodn").Tab(1),
      Place(Label, "Label_A", "Panel_doplnky", 5, 35, 93, 17, "Amplif. of OA :").Font(kBold13),
      Place(Edit, "Edit_Zesil", "Panel_doplnky", 124, 34, 51, 21, "2.0").OnKeyPress("Precti_Hodnotu").Tab(5),
      Place(Label, "Label_Hodn", "Panel_doplnky", 5, 60, 111, 17, "Value of uniform ").Font(kBold13),
      Place(Label, "Label_1", "Panel_doplnky", 17, 85, 16, 17, "[1]").Font(kBold13),
      Place(Edit, "Edit_Hodn1", "Panel_doplnky", 41, 85, 63, 21, "10.000").OnKeyPress("Precti_Hodnotu").Tab(2),
      Place(Label, "Label_Co1", "Panel_doplnky", 105, 85, 8, 16, "?").Font(kBold12),
      Place(Label, "Label_2", "Panel_doplnky", 17, 112, 16, 17, "[2]").Font(kBold13),
      Place(Edit, "Edit_Hodn2", "Panel_doplnky", 41, 112, 63, 21, "10.000").Disabled().OnKeyPress("Precti_Hodnotu").Tab(3),
      Place(Label, "Label_Co2", "Panel_doplnky", 107, 112, 8, 16, "?").Font(kBold12),
      Place(Label, "Label_3", "Panel_doplnky", 17, 139, 16, 17, "[3]").Font(kBold13),
      Place(Edit, "Edit_Hodn3", "Panel_doplnky", 41, 139, 63, 21, "10.000").Disabled().OnKeyPress("Precti_Hodnotu").Tab(4),
      Place(Label, "Label_Co3", "Panel_doplnky", 107, 139, 8, 16, "?").Font(kBold12),
  };
}

// Edit_f3 and Edit_f4 start disabled, and Tol_Schema enables them only for a passive band pass or
// band reject. Edit_Rzat is read-only because Kresli_Pasivni writes the load resistance into it.
// The ohm labels' captions are replaced with kOhm by Tol_Schema, and the unit labels read kHz to
// match the initially checked unit.
std::vector<Row> ValueFields() {
  return {
      Place(Label, "Label_bmax", kWindow, 8, 368, 37, 14, "B max :"),
      Place(Edit, "Edit_bmax", kWindow, 62, 368, 48, 21, "-1.0").OnKeyPress("Precti_Hodnotu").Tab(5),
      Place(Label, "Label_dBmax", kWindow, 112, 371, 13, 14, "dB"),
      Place(Label, "Label_bmin", kWindow, 8, 395, 33, 14, "B min :"),
      Place(Edit, "Edit_bmin", kWindow, 62, 395, 48, 21, "-20.00").OnKeyPress("Precti_Hodnotu").Tab(6),
      Place(Label, "Label_dBmin", kWindow, 112, 395, 13, 14, "dB"),
      Place(Label, "Label_f1", kWindow, 8, 420, 21, 14, "f 1 :"),
      Place(Edit, "Edit_f1", kWindow, 63, 420, 48, 21, "1.00").OnKeyPress("Precti_Hodnotu").Tab(7),
      Place(Label, "Label_Hz1", kWindow, 112, 423, 18, 14, "kHz"),
      Place(Label, "Label_f2", kWindow, 8, 448, 21, 14, "f 2 :"),
      Place(Edit, "Edit_f2", kWindow, 62, 448, 48, 21, "2.00").OnKeyPress("Precti_Hodnotu").Tab(8),
      Place(Label, "Label_Hz2", kWindow, 112, 451, 18, 14, "kHz"),
      Place(Label, "Label_f3", kWindow, 152, 422, 21, 14, "f 3 :"),
      Place(Edit, "Edit_f3", kWindow, 178, 419, 48, 21, "3.00").Disabled().OnKeyPress("Precti_Hodnotu").Tab(9),
      Place(Label, "Label_Hz3", kWindow, 228, 421, 18, 14, "kHz"),
      Place(Label, "Label_f4", kWindow, 152, 448, 21, 14, "f 4 :"),
      Place(Edit, "Edit_f4", kWindow, 176, 447, 48, 21, "4.00").Disabled().OnKeyPress("Precti_Hodnotu").Tab(10),
      Place(Label, "Label_Hz4", kWindow, 228, 450, 18, 14, "kHz"),
      Place(Label, "Label_Rzdr", kWindow, 275, 423, 66, 14, "Input resistn."),
      Place(Edit, "Edit_Rzdr", kWindow, 370, 421, 50, 21, "50").OnKeyPress("Precti_Hodnotu").Tab(15),
      Place(Label, "Label_OhmZdr", kWindow, 421, 423, 7, 14, "1"),
      Place(Label, "Label_Rzat", kWindow, 273, 449, 74, 14, "Output resistn."),
      Place(Edit, "Edit_Rzat", kWindow, 370, 447, 50, 21, "50").ReadOnly().OnKeyPress("Precti_Hodnotu").Tab(16),
      Place(Label, "Label_OhmZat", kWindow, 421, 450, 70, 14, "Label_OhmZat"),
  };
}

// The memo is the only control that overlaps another: the Check button lies above it.
std::vector<Row> ButtonsOrderMemoPicture() {
  // START starts disabled and is enabled only by a Check that passes every test. The spin edit's
  // maximum of 9 matches the passive Max_Stupen, while the active limit of 6 is shown only by the
  // red font Kontrola_Hodnot sets. FailureList makes the hidden memo visible at the first failed
  // test. The image's 628-pixel width is the full width that Uloz_Obr restores after saving.
  return {
      Place(Button, "BitBtn_Kontrola", kWindow, 176, 376, 68, 25, "Chec&k").Color(0x7FE4EE).OnClick("Kontrola_Hodnot").Tab(14),
      Place(Button, "BitBtn_Start", kWindow, 363, 376, 54, 25, "&START").Disabled().Color(ui::clLime).OnClick("Start").Tab(11),
      Place(Label, "Label_Stupen", kWindow, 287, 363, 33, 14, "Order:"),
      Place(Spin, "SpinEdit_Stupen", kWindow, 312, 378, 36, 21).Range(2, 9, 2).OnChange("Zmen_Stupen").Tab(18),
      Place(Memo, "Memo1", kWindow, 140, 364, 140, 52).Lines({"  "}).Hidden().Color(0x7777FF).Tab(13),
      Place(Button, "BitBtn_Uloz_obr", kWindow, 354, 105, 74, 29, "Sa&ve pict.").Color(0xFFB005).Font(kButton12White).OnClick("Uloz_Obr").Tab(17),
      Place(Button, "BitBtn_Konec", kWindow, 354, 144, 74, 30, "EN&D").Color(ui::clRed).Font(kButton12).OnClick("Konec").Tab(12),
      Place(Image, "Image1", kWindow, 1, 183, 628, 178),
  };
}

}  // namespace

// The controls follow in group order: options, active group, value fields, then buttons, memo and
// picture. The width of 444 ends short of Panel_doplnky at left 464, so that panel shows only once
// the active mode widens the window. InitializeUnit registers the result under "TForm1" and
// "FORMDATA".
ui::FormLayout MainWindowLayout() {
  ui::FormLayout form;
  form.caption = "Form1";
  form.left = 312;
  form.top = 79;
  form.width = 444;
  form.height = 494;
  form.color = ui::clCream;
  form.active_control = "Panel_Typ";
  form.on_create = "Aktivace";
  // Each group function builds its vector once per call, and only each row's entry is copied into
  // the form; the chained setters leave nothing else behind.
  for (const auto& group : {OptionPanels(), ActiveGroup(), ValueFields(), ButtonsOrderMemoPicture()}) {
    for (const Row& row : group) form.controls.push_back(row.entry);
  }
  return form;
}

}  // namespace tombax::designer

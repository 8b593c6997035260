// The random actions carried out on the headless main window, and the invariants after each:
// the window's width by mode, START withdrawn by every key, finite values after a clean Check,
// finite values above zero listed after START, and every saved picture a complete PNG of its
// stated size.

#include "window_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/element_values.h"
#include "core/value_text.h"
#include "designer/form1.h"
#include "designer/unit.h"
#include "ui/application.h"
#include "ui/utf8_text.h"

namespace tombax::random_use {
namespace {

namespace fs = std::filesystem;
using designer::Design;
using designer::Form1;

constexpr int kStartupWidth = 444;
constexpr int kPassiveWidth = 432;
constexpr int kActiveWidth = 632;
constexpr int kPictureHeight = 178;

// Whether a user can reach the control: it and every panel holding it enabled and visible.
bool Reachable(const ui::TControl& control) {
  for (const ui::TControl* c = &control; c != nullptr; c = c->Parent()) {
    if (!c->Enabled() || !c->Visible()) return false;
  }
  return true;
}

ui::TEdit& Field(const Action& a) {
  return Form1->Component<ui::TEdit>(kValueFields.at(static_cast<std::size_t>(a.target)));
}

// The values a clean Check converts and derives for the filter type. f3 and f4 of a low or high
// pass are read from their disabled fields too, but nothing uses them.
std::string CheckedValuesFinite() {
  const DesignState& s = Design;
  const double values[] = {s.Bmax, s.Bmin, s.Bmax_Zadane, s.F1, s.F2, s.F_Mezni, s.Omega_S, s.R_Zdroj};
  for (double v : values) {
    if (!std::isfinite(v)) return "a value of the clean Check is not finite";
  }
  const bool band = s.Druh == 'P' || s.Druh == 'Z';
  if (band && !(std::isfinite(s.F3) && std::isfinite(s.F4) && std::isfinite(s.F0_Kvadrat) &&
                std::isfinite(s.Sirka_Pasma))) {
    return "the band of the clean Check is not finite";
  }
  return "";
}

// A design that reports a solution lists only finite values above zero, and a passive ladder a
// finite load. Every value of a ladder is judged: what a clean Check lets through keeps them in
// range. An active design's non-uniform elements are judged only where the solver found their
// unknown above zero: the solver's own zero or negative unknowns list as they are.
std::string ListedValuesAreFiniteAboveZero() {
  if (Design.Bez_Reseni != 0) return "";
  if (Design.Typ == 'P' && !std::isfinite(Design.R_Zatez)) return "the load resistance is not finite";
  const bool active = Design.Typ == 'A';
  const ElementList list = active ? ActiveElementValues(Design) : PassiveElementValues(Design);
  for (const ElementValue& e : list) {
    const bool judged = !active || e.letter == Design.Topologie || Design.X_Akt[e.index] > 0;
    if (judged && !(std::isfinite(e.value) && e.value > 0)) {
      return "the list shows " + Format_Hodnoty(e.letter, e.index, e.value);
    }
  }
  return "";
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

// A complete PNG file: its signature, the header chunk with the size, and the end chunk last.
std::string PngOfSize(const std::string& path, int width) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  static const std::string kEnd = std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  if (bytes.size() < 33 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0 ||
      bytes.compare(bytes.size() - kEnd.size(), kEnd.size(), kEnd) != 0) {
    return path + " is not a complete PNG file";
  }
  if (BigEndian(bytes, 16) != static_cast<std::uint32_t>(width) || BigEndian(bytes, 20) != kPictureHeight) {
    return path + " is " + std::to_string(BigEndian(bytes, 16)) + " by " + std::to_string(BigEndian(bytes, 20)) +
           ", not " + std::to_string(width) + " by 178";
  }
  return "";
}

}  // namespace

WindowInvariants::WindowInvariants() {
  designer::InitializeUnit();
  ui::Application.CreateForm(Form1);
}

std::string WindowInvariants::Apply(const Action& a) {
  designer::TForm1& f = *Form1;
  bool key_reached_handler = false;
  switch (a.kind) {
    case ActionKind::ClickRadio: {
      auto& button = f.Component<ui::TRadioButton>(kRadioButtons.at(static_cast<std::size_t>(a.target)));
      if (!Reachable(button) || button.Checked()) break;
      button.SetChecked(true);
      // Every option button but the uniform R/C choice runs the option handler.
      mode_set_ = mode_set_ || (button.Name() != "RadioButton_R" && button.Name() != "RadioButton_C");
      break;
    }
    case ActionKind::TypeKey:
      if (!Reachable(Field(a))) break;
      Field(a).TypeKey(a.key);
      key_reached_handler = true;
      break;
    case ActionKind::TypeText:
    case ActionKind::ReplaceText: {
      ui::TEdit& field = Field(a);
      if (!Reachable(field)) break;
      const int length = ui::CharacterCount(field.Text());
      const int first = a.kind == ActionKind::TypeText ? length : a.first;
      const int count = a.kind == ActionKind::TypeText ? 0 : a.count;
      const bool deletes = count > 0 && std::max(first, 0) < length;
      field.ReplaceText(first, count, a.text);
      key_reached_handler = !a.text.empty() || deletes;
      break;
    }
    case ActionKind::SetText:
      Field(a).SetText(a.text);
      break;
    case ActionKind::FillValues:
      for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (!a.fields[i].empty()) f.Component<ui::TEdit>(kValueFields[i]).SetText(a.fields[i]);
      }
      break;
    case ActionKind::Check:
      f.BitBtn_Kontrola.Click();
      mode_set_ = true;
      if (f.BitBtn_Start.Enabled()) {
        const std::string broken = CheckedValuesFinite();
        if (!broken.empty()) return broken;
      }
      break;
    case ActionKind::SetOrder:
      if (Reachable(f.SpinEdit_Stupen)) f.SpinEdit_Stupen.SetValue(a.first);
      break;
    case ActionKind::Start:
      if (!f.BitBtn_Start.Enabled()) break;
      f.BitBtn_Start.Click();
      if (!f.BitBtn_Start.Enabled()) return "START withdrew itself";
      if (const std::string broken = ListedValuesAreFiniteAboveZero(); !broken.empty()) return broken;
      break;
    case ActionKind::Save: {
      const std::string broken = Save(a.count == 1);
      if (!broken.empty()) return broken;
      break;
    }
  }
  if (key_reached_handler && f.BitBtn_Start.Enabled()) return "START stayed enabled after a key";
  if (key_reached_handler && f.Memo1.Visible()) return "the memo stayed visible after a key";
  return AfterEveryAction();
}

std::string WindowInvariants::AfterEveryAction() const {
  const designer::TForm1& f = *Form1;
  const int expected = !mode_set_ ? kStartupWidth : f.RadioButton_Akt.Checked() ? kActiveWidth : kPassiveWidth;
  if (f.Width() != expected) {
    return "the window is " + std::to_string(f.Width()) + " wide, not " + std::to_string(expected);
  }
  if (f.Image1.Width() != 628) return "the picture is " + std::to_string(f.Image1.Width()) + " wide";
  return "";
}

// Save pict., with the name the picture must get; a folder in the way must fail the save and
// leave the number for the next one.
std::string WindowInvariants::Save(bool folder_in_the_way) {
  designer::TForm1& f = *Form1;
  const bool schematic = f.BitBtn_Start.Enabled() && Design.Posledni == 'S';
  const std::uint16_t number = Design.Cislo_Obr;
  const std::string name = (schematic ? "vobix-" : "tol_sch-") + std::to_string(number) + ".png";
  fs::remove_all(name);
  if (folder_in_the_way) fs::create_directory(name);
  bool failed = false;
  try {
    f.BitBtn_Uloz_obr.Click();
  } catch (const std::runtime_error&) {
    failed = true;
  }
  if (folder_in_the_way) {
    fs::remove(name);
    if (!failed) return "a save into a folder reported no error";
    if (Design.Cislo_Obr != number) return "a failed save used up its number";
    return "";
  }
  if (failed) return "saving " + name + " failed";
  if (Design.Cislo_Obr != static_cast<std::uint16_t>(number + 1)) return "the picture number did not advance";
  const std::string broken = PngOfSize(name, schematic ? 628 : 300);
  fs::remove(name);
  return broken;
}

}  // namespace tombax::random_use

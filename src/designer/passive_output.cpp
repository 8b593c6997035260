// The passive result: the load resistance, the ladder drawing and the element-value list below it.

#include "designer/passive_output.h"

#include <cstddef>
#include <string>

#include "core/decimal_text.h"
#include "core/element_values.h"
#include "core/value_text.h"
#include "designer/form1.h"
#include "designer/ladder_drawings.h"
#include "designer/list_cursor.h"
#include "designer/unit.h"
#include "designer/window_texts.h"

namespace tombax::designer {
namespace {

// Whole ohms right-aligned in three characters, then the ohm sign: " 50Ω", "  5Ω", "1000Ω".
std::string ResistanceLabel(double ohms) {
  std::string number = FormatFixed(ohms, 0);
  if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
  return number + kOhm;
}

std::string ValueLine(const ElementValue& element) {
  return Format_Hodnoty(element.letter, element.index, element.value);
}

// The band filters' list: per arm an L line above a C line, 15 pixels apart; a new column
// 110 pixels to the right when the next arm would start too low.
void ListArmPairs(int start_y, int label_y) {
  TForm1& f = *Form1;
  ui::TCanvas& canvas = f.Image1.Canvas();
  canvas.Brush.Color = ui::clWhite;
  const ElementList elements = PassiveElementValues(Design);
  ListCursor at(5, start_y, 110, f.Image1.Height());
  for (std::size_t i = 0; i + 1 < elements.size(); i += 2) {
    canvas.TextOut(at.X(), at.Y(), ValueLine(elements[i]));
    at.Down(15);
    canvas.TextOut(at.X(), at.Y(), ValueLine(elements[i + 1]));
    at.Down(15);
    at.WrapIfTooLow();
  }
  canvas.TextOut(Design.Stupen * 40 + 20, label_y, "(" + f.Edit_Rzdr.Text() + kOhm + ")");
}

}  // namespace

void Kresli_Pasivni() {
  TForm1& f = *Form1;
  const std::string source_label = ResistanceLabel(Design.R_Zdroj);
  const std::string load_label = ResistanceLabel(Design.R_Zatez);
  f.Edit_Rzat.SetText(FormatFixed(Design.R_Zatez, 2));
  ui::TCanvas& canvas = f.Image1.Canvas();
  canvas.Pen.Color = ui::clBlack;
  canvas.Brush.Color = ui::clWhite;
  switch (Design.Druh) {
    case 'D':
      Schema_DP(10, 30);
      Vypis_DP_HP(source_label, load_label);
      break;
    case 'H':
      Schema_HP(10, 30);
      Vypis_DP_HP(source_label, load_label);
      break;
    case 'P':
      Schema_PP(10, 20);
      Vypis_PP();
      break;
    case 'Z':
      Schema_PZ(10, 38);
      Vypis_PZ();
      break;
    default:
      break;
  }
}

void Vypis_DP_HP(const std::string& source_label, const std::string& load_label) {
  TForm1& f = *Form1;
  ui::TCanvas& canvas = f.Image1.Canvas();
  canvas.Brush.Color = ui::clWhite;
  ListCursor at(10, 120, 120, f.Image1.Height());
  for (const ElementValue& element : PassiveElementValues(Design)) {
    canvas.TextOut(at.X(), at.Y(), ValueLine(element));
    at.Down(20);
    at.WrapIfTooLow();
  }
  canvas.TextOut(2, 85, source_label);
  canvas.TextOut(Design.Stupen * 40, 85, load_label);
}

void Vypis_PP() { ListArmPairs(110, 30); }

void Vypis_PZ() { ListArmPairs(120, 80); }

}  // namespace tombax::designer

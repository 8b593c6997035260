// The tolerance scheme: one table per filter type (labels, yellow boxes, black edges, red level
// lines) drawn in the same sequence.

#include "designer/tolerance_scheme.h"

#include <string>
#include <vector>

#include "designer/form1.h"
#include "designer/option_reading.h"
#include "designer/picture.h"
#include "designer/unit.h"
#include "designer/window_texts.h"

namespace tombax::designer {
namespace {

constexpr ui::TColor kYellow = 0x00FFFF;

// A label stands at x − per_char × (number of characters of its text): fixed factors that keep
// the frequency labels left of their edge, not measured text widths.
struct SchemeLabel {
  int x;
  int per_char;
  int y;
  std::string DesignState::*text;
};

struct Segment {
  int x1;
  int y1;
  int x2;
  int y2;
};

struct Scheme {
  std::vector<SchemeLabel> labels;
  std::vector<Segment> yellow_boxes;  // two opposite corners, in either order
  std::vector<Segment> black_lines;   // 2 pixels wide
  std::vector<Segment> red_lines;     // 1 pixel wide
};

// B max level at y = 20, B min level at y = 80; pass band ends at f1 (x = 110), stop band starts
// at f2 (x = 130).
const Scheme kLowPass{
    {{10, 0, 5, &DesignState::Text_Bmax},
     {120, 7, 100, &DesignState::Text_f1},
     {120, 0, 80, &DesignState::Text_f2},
     {220, 0, 65, &DesignState::Text_Bmin}},
    {{60, 20, 110, 100}, {130, 10, 210, 80}},
    {{60, 20, 110, 20}, {110, 20, 110, 100}, {130, 10, 130, 80}, {130, 80, 210, 80}},
    {{10, 20, 60, 20}, {210, 80, 260, 80}}};

// B min level at y = 80 on the left, B max level at y = 40 on the right.
const Scheme kHighPass{
    {{10, 0, 65, &DesignState::Text_Bmin},
     {120, 7, 80, &DesignState::Text_f1},
     {120, 0, 100, &DesignState::Text_f2},
     {220, 0, 25, &DesignState::Text_Bmax}},
    {{50, 80, 110, 20}, {130, 40, 210, 100}},
    {{50, 80, 110, 80}, {110, 20, 110, 80}, {130, 40, 130, 100}, {130, 40, 210, 40}},
    {{10, 80, 50, 80}, {210, 40, 260, 40}}};

// Stop bands end at f1 (x = 80) and start at f4 (x = 150); the pass band spans f2 to f3.
const Scheme kBandPass{
    {{10, 0, 65, &DesignState::Text_Bmin},
     {90, 7, 80, &DesignState::Text_f1},
     {110, 7, 100, &DesignState::Text_f2},
     {120, 0, 100, &DesignState::Text_f3},
     {140, 0, 80, &DesignState::Text_f4},
     {190, 0, 25, &DesignState::Text_Bmax}},
    {{50, 80, 80, 20}, {100, 100, 130, 40}, {150, 80, 190, 20}},
    {{50, 80, 80, 80},
     {80, 80, 80, 20},
     {100, 100, 100, 40},
     {100, 40, 130, 40},
     {130, 100, 130, 40},
     {150, 80, 190, 80},
     {150, 80, 150, 20}},
    {{10, 80, 50, 80}, {130, 40, 230, 40}}};

// Pass bands end at f1 (x = 80) and start at f4 (x = 150); the stop band spans f2 to f3.
const Scheme kBandReject{
    {{10, 0, 5, &DesignState::Text_Bmax},
     {90, 7, 80, &DesignState::Text_f1},
     {110, 7, 100, &DesignState::Text_f2},
     {130, 2, 100, &DesignState::Text_f3},
     {150, 2, 80, &DesignState::Text_f4},
     {200, 0, 90, &DesignState::Text_Bmin}},
    {{50, 20, 80, 80}, {100, 100, 130, 40}, {150, 80, 190, 20}},
    {{50, 20, 80, 20},
     {80, 20, 80, 80},
     {100, 40, 100, 100},
     {100, 100, 130, 100},
     {130, 100, 130, 40},
     {150, 20, 190, 20},
     {150, 80, 150, 20}},
    {{10, 20, 50, 20}, {130, 100, 195, 100}}};

void DrawScheme(ui::TCanvas& canvas, const Scheme& scheme) {
  for (const SchemeLabel& label : scheme.labels) {
    const std::string& text = Design.*label.text;
    canvas.TextOut(label.x - label.per_char * static_cast<int>(text.size()), label.y, text);
  }
  canvas.Brush.Color = kYellow;
  for (const Segment& box : scheme.yellow_boxes) canvas.Rectangle(box.x1, box.y1, box.x2, box.y2);
  canvas.Pen.Color = ui::clBlack;
  for (const Segment& line : scheme.black_lines) canvas.Line(line.x1, line.y1, line.x2, line.y2);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = ui::clRed;
  for (const Segment& line : scheme.red_lines) canvas.Line(line.x1, line.y1, line.x2, line.y2);
}

}  // namespace

void Tol_Schema() {
  TForm1& f = *Form1;
  Cti_Volby();
  f.Label_OhmZdr.SetCaption(kOhm);
  f.Label_OhmZat.SetCaption(kOhm);
  const bool band_fields = f.RadioButton_Pas.Checked() && (f.RadioButton_PP.Checked() || f.RadioButton_PZ.Checked());
  f.Edit_f3.SetEnabled(band_fields);
  f.Edit_f4.SetEnabled(band_fields);

  ui::TCanvas& canvas = f.Image1.Canvas();
  Smaz_Obr();
  canvas.Pen.Width = 2;
  if (f.RadioButton_DP.Checked()) DrawScheme(canvas, kLowPass);
  if (f.RadioButton_HP.Checked()) DrawScheme(canvas, kHighPass);
  if (f.RadioButton_PP.Checked()) DrawScheme(canvas, kBandPass);
  if (f.RadioButton_PZ.Checked()) DrawScheme(canvas, kBandReject);
  canvas.TextOut(100, 140, "[ " + Design.Jednotka_f + " ]");
}

}  // namespace tombax::designer

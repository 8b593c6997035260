// The element-value lists below the schematics: every line at its column and row, the source,
// load, resistance and amplification labels, the load field, and the uniform values by stage.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/element_values.h"
#include "core/value_text.h"
#include "designer/cascade_drawings.h"
#include "designer/ladder_drawings.h"
#include "schematic_fixture.h"

namespace tombax::designer {
namespace {

struct Placed {
  int x;
  int y;
  std::string text;
};

// The list lines of the design just made, formatted, in list order.
std::vector<std::string> ListedLines() {
  const ElementList list = Design.Typ == 'A' ? ActiveElementValues(Design) : PassiveElementValues(Design);
  std::vector<std::string> lines;
  for (const ElementValue& e : list) lines.push_back(Format_Hodnoty(e.letter, e.index, e.value));
  return lines;
}

// Line i of the list at the point of `points` i.
std::vector<Placed> AtPoints(const std::vector<std::pair<int, int>>& points) {
  const std::vector<std::string> lines = ListedLines();
  EXPECT_EQ(lines.size(), points.size());
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < lines.size() && i < points.size(); ++i) {
    placed.push_back({points[i].first, points[i].second, lines[i]});
  }
  return placed;
}

// Points column by column: every x of `columns` with every y of `rows`, until `count` points.
std::vector<std::pair<int, int>> Grid(const std::vector<int>& columns, const std::vector<int>& rows,
                                      std::size_t count) {
  std::vector<std::pair<int, int>> points;
  for (int x : columns) {
    for (int y : rows) {
      if (points.size() < count) points.push_back({x, y});
    }
  }
  return points;
}

struct ListCase {
  const char* name;
  std::function<void(TForm1&)> set_up;  // options and fields before Check
  int order;
  std::function<void()> schematic;       // the drawing the list stands under
  std::function<std::vector<Placed>()> expected;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ElementListTest : public SchematicTest, public ::testing::WithParamInterface<ListCase> {
 protected:
  void Design(const ListCase& c) {
    c.set_up(form());
    Check();
    form().SpinEdit_Stupen.SetValue(c.order);
    form().BitBtn_Start.Click();
    ASSERT_EQ(tombax::designer::Design.Bez_Reseni, 0);
  }
};

// START's picture against the drawer and every text placed by hand.
TEST_P(ElementListTest, PlacesEveryLineAndLabel) {
  const ListCase& c = GetParam();
  Design(c);
  const std::vector<Placed> texts = c.expected();
  PreparePicture();
  c.schematic();
  for (const Placed& t : texts) canvas().TextOut(t.x, t.y, t.text);
  const ui::TBitmap reference = Snapshot();
  form().BitBtn_Start.Click();
  ExpectPictureEquals(reference);
}

std::vector<Placed> With(std::vector<Placed> lines, const std::vector<Placed>& labels) {
  lines.insert(lines.end(), labels.begin(), labels.end());
  return lines;
}

void Passive(TForm1&) {}
void Active(TForm1& f) {
  f.RadioButton_Akt.SetChecked(true);
  f.Edit_Hodn1.SetText("10");
  f.Edit_Hodn2.SetText("22");
  f.Edit_Hodn3.SetText("47");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ElementListTest,
    ::testing::Values(
        // Odd order: the load equals the source.
        ListCase{"LowPassPi9", Passive, 9, [] { Schema_DP(10, 30); },
                 [] {
                   return With(AtPoints(Grid({10, 130, 250}, {120, 140, 160}, 9)),
                               {{2, 85, " 50\u03A9"}, {360, 85, " 50\u03A9"}});
                 }},
        // Even order, Pi: the load is the source over g9 = 2.6599 of the 1 dB Tchebychev table.
        ListCase{"HighPassPi8", [](TForm1& f) { f.RadioButton_HP.SetChecked(true); }, 8,
                 [] { Schema_HP(10, 30); },
                 [] {
                   return With(AtPoints(Grid({10, 130, 250}, {120, 140, 160}, 8)),
                               {{2, 85, " 50\u03A9"}, {320, 85, " 19\u03A9"}});
                 }},
        ListCase{"BandPassT9",
                 [](TForm1& f) {
                   f.RadioButton_PP.SetChecked(true);
                   f.RadioButton_T.SetChecked(true);
                 },
                 9, [] { Schema_PP(10, 20); },
                 [] {
                   return With(AtPoints(Grid({5, 115, 225, 335, 445}, {110, 125, 140, 155}, 18)),
                               {{380, 30, "(50.00\u03A9)"}});
                 }},
        ListCase{"BandRejectPi9", [](TForm1& f) { f.RadioButton_PZ.SetChecked(true); }, 9,
                 [] { Schema_PZ(10, 38); },
                 [] {
                   return With(AtPoints(Grid({5, 115, 225, 335, 445}, {120, 135, 150, 165}, 18)),
                               {{380, 80, "(50.00\u03A9)"}});
                 }},
        ListCase{"ActiveLowPass4", Active, 4, [] { Schema_Akt_DP(2, 4, 10, 55); },
                 [] {
                   return With(AtPoints(Grid({5, 125, 245}, {120, 135, 150}, 8)),
                               {{340, 70, "(A=+2.0)"}});
                 }},
        ListCase{"ActiveHighPass6",
                 [](TForm1& f) {
                   Active(f);
                   f.RadioButton_HP.SetChecked(true);
                 },
                 6, [] { Schema_Akt_HP(3, 6, 10, 55); },
                 [] {
                   return With(AtPoints(Grid({5, 125, 245, 365}, {120, 135, 150}, 12)),
                               {{500, 70, "(A=+2.0)"}});
                 }},
        // An amplification above 100 is used, and shown, as 100.
        ListCase{"ActiveLowPass2AtHighestAmplification",
                 [](TForm1& f) {
                   Active(f);
                   f.Edit_Zesil.SetText("500");
                 },
                 2, [] { Schema_Akt_DP(1, 2, 10, 55); },
                 [] {
                   return With(AtPoints(Grid({5, 125}, {120, 135, 150}, 4)),
                               {{180, 70, "(A=+100)"}});
                 }}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

class ElementListContentTest : public SchematicTest {
 protected:
  void StartActive(int order) {
    Active(form());
    Check();
    form().SpinEdit_Stupen.SetValue(order);
    form().BitBtn_Start.Click();
  }
  // The uniform lines of the list: every second line, from element N down to 1.
  static std::vector<std::string> UniformLines() {
    std::vector<std::string> uniform;
    const std::vector<std::string> lines = ListedLines();
    for (std::size_t i = 1; i < lines.size(); i += 2) uniform.push_back(lines[i]);
    return uniform;
  }
};

// Stage 1 holds elements 1 and 2 (1 to 3 for order 3), stage 2 elements 3 and 4 (3 to 5 for
// order 5), stage 3 elements 5 and 6; each shows the uniform value of its stage's field.
TEST_F(ElementListContentTest, UniformValuesFollowTheStages) {
  using Lines = std::vector<std::string>;
  const Lines order3{"C3= 10.000 nF", "C2= 10.000 nF", "C1= 10.000 nF"};
  const Lines order5{"C5= 22.000 nF", "C4= 22.000 nF", "C3= 22.000 nF", "C2= 10.000 nF",
                     "C1= 10.000 nF"};
  const Lines order6{"C6= 47.000 nF", "C5= 47.000 nF", "C4= 22.000 nF", "C3= 22.000 nF",
                     "C2= 10.000 nF", "C1= 10.000 nF"};
  StartActive(3);
  EXPECT_EQ(UniformLines(), order3);
  StartActive(5);
  EXPECT_EQ(UniformLines(), order5);
  StartActive(6);
  EXPECT_EQ(UniformLines(), order6);
}

TEST_F(ElementListContentTest, LoadFieldAndLabelsOfAnEvenTchebychevLadder) {
  Check();
  form().SpinEdit_Stupen.SetValue(2);
  form().BitBtn_Start.Click();
  EXPECT_EQ(form().Edit_Rzat.Text(), "18.80");  // 50 Ω / 2.6599
}

}  // namespace
}  // namespace tombax::designer

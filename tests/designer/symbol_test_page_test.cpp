// The symbol test page: one of each element symbol, index 0, on a cleared picture.

#include <gtest/gtest.h>

#include "designer/schematic_symbols.h"
#include "schematic_fixture.h"

namespace tombax::designer {
namespace {

using SymbolTestPageTest = SchematicTest;

TEST_F(SymbolTestPageTest, ClearsThePictureAndDrawsTheSymbolsWithASolidBlackPen) {
  Uzel(100, 100);
  Civka_Vod(0, 100, 100);
  Civka_Svis(0, 180, 100);
  Kond_Vod(0, 220, 100);
  Kond_Svis(0, 270, 100);
  Odpor_Vod(0, 300, 100);
  Odpor_Svis(0, 370, 100);
  const ui::TBitmap expected = Snapshot();

  form().RadioButton_PZ.SetChecked(true);  // a tolerance scheme to be cleared away
  canvas().Pen.Color = ui::clRed;
  canvas().Pen.Style = ui::TPenStyle::psDash;
  form().maluj_schema(nullptr);
  ExpectPictureEquals(expected);
}

}  // namespace
}  // namespace tombax::designer

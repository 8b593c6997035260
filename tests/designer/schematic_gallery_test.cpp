// Writes the symbol test page and one schematic of each drawer as PNG files in the working
// directory, for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/cascade_drawings.h"
#include "designer/ladder_drawings.h"
#include "schematic_fixture.h"

namespace tombax::designer {
namespace {

struct GalleryPicture {
  std::string file;
  int order;
  char topology;
  int stages;
  void (*draw)();
};

class SchematicGalleryTest : public SchematicTest {
 protected:
  bool HasInk() { return SchematicTest::HasInk(0, 0, canvas().Width(), canvas().Height()); }
};

TEST_F(SchematicGalleryTest, WritesTheSymbolTestPageAndOneSchematicOfEachDrawer) {
  form().maluj_schema(nullptr);
  EXPECT_TRUE(HasInk());
  canvas().SaveToPng("gallery-symbol_test_page.png");

  // Start points and arguments as the schematic output passes them.
  const std::vector<GalleryPicture> pictures = {
      {"gallery-low_pass_pi_5.png", 5, 'P', 0, [] { Schema_DP(10, 30); }},
      {"gallery-high_pass_t_4.png", 4, 'T', 0, [] { Schema_HP(10, 30); }},
      {"gallery-band_pass_t_9.png", 9, 'T', 0, [] { Schema_PP(10, 20); }},
      {"gallery-band_reject_t_7.png", 7, 'T', 0, [] { Schema_PZ(10, 38); }},
      {"gallery-active_low_pass_5.png", 5, 'C', 2, [] { Schema_Akt_DP(2, 5, 10, 55); }},
      {"gallery-active_high_pass_6.png", 6, 'R', 3, [] { Schema_Akt_HP(3, 6, 10, 55); }},
  };
  for (const GalleryPicture& picture : pictures) {
    PreparePicture();
    Design.Stupen = picture.order;
    Design.Topologie = picture.topology;
    Design.Pocet_OZ = picture.stages;
    picture.draw();
    EXPECT_TRUE(HasInk()) << picture.file;
    canvas().SaveToPng(picture.file);
  }
}

}  // namespace
}  // namespace tombax::designer

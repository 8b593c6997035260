// Save pict.: file names and sizes by what the picture shows, one counter for both kinds,
// overwriting, and a save that cannot be written.

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "schematic_fixture.h"
#include "test_folder.h"

namespace tombax::designer {
namespace {

namespace fs = std::filesystem;

// Every test saves into a folder of its own, made the working directory.
class PictureExportTest : public SchematicTest {
 protected:

  void Save() { form().BitBtn_Uloz_obr.Click(); }
  void CheckAndStart() {
    Check();
    form().BitBtn_Start.Click();
  }
  // The saved picture, compared with the left `width` columns of the picture area.
  void ExpectSavedPicture(const std::string& name, int width) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(name.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << name;
    EXPECT_EQ(cairo_image_surface_get_width(png), width) << name;
    EXPECT_EQ(cairo_image_surface_get_height(png), 178) << name;
    ui::TBitmap saved;
    saved.SetSize(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(saved.Canvas().Surface());
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    ui::TBitmap shown;
    shown.SetSize(width, 178);
    shown.Canvas().CopyRect({0, 0, width, 178}, canvas(), {0, 0, width, 178});
    int differing = 0;
    for (int y = 0; y < 178; ++y) {
      for (int x = 0; x < width; ++x) differing += saved.Canvas().Pixels(x, y) != shown.Canvas().Pixels(x, y);
    }
    EXPECT_EQ(differing, 0) << name << " differs from the picture shown";
  }

  testing_support::TestFolder folder_{"tombax_export_", testing_support::TestFolder::Enter::Yes};
};

TEST_F(PictureExportTest, FirstSaveIsTheToleranceSchemeThreeHundredWide) {
  Save();
  ExpectSavedPicture("tol_sch-0.png", 300);
  EXPECT_EQ(form().Image1.Width(), 628);
  EXPECT_EQ(Design.Cislo_Obr, 1);
}

TEST_F(PictureExportTest, SaveAfterStartIsTheWholeSchematic) {
  CheckAndStart();
  Save();
  ExpectSavedPicture("vobix-0.png", 628);
}

// One counter for both kinds; a key typed after START, or a Check, makes the picture a
// tolerance scheme for saving again, whatever it shows.
TEST_F(PictureExportTest, BothKindsShareOneCounter) {
  Save();
  CheckAndStart();
  Save();
  ExpectSavedPicture("vobix-1.png", 628);
  form().Edit_f1.TypeKey('5');
  Save();
  Check();
  Save();
  EXPECT_TRUE(fs::exists("tol_sch-0.png"));
  EXPECT_TRUE(fs::exists("tol_sch-2.png"));
  EXPECT_TRUE(fs::exists("tol_sch-3.png"));
  EXPECT_EQ(Design.Cislo_Obr, 4);
}

TEST_F(PictureExportTest, OverwritesAnExistingFile) {
  std::ofstream("tol_sch-0.png") << "a picture of an earlier run";
  Save();
  ExpectSavedPicture("tol_sch-0.png", 300);
}

TEST_F(PictureExportTest, CounterWrapsAfter65535) {
  Design.Cislo_Obr = 65535;
  Save();
  EXPECT_TRUE(fs::exists("tol_sch-65535.png"));
  EXPECT_EQ(Design.Cislo_Obr, 0);
}

// A folder where the file would go makes the save fail even for root: the error reaches the
// caller (the window layer shows it), the counter stays and the picture is back at full width.
TEST_F(PictureExportTest, FailedSaveKeepsTheCounterAndTheWidth) {
  CheckAndStart();
  fs::create_directory("vobix-0.png");
  EXPECT_THROW(Save(), std::runtime_error);
  EXPECT_EQ(Design.Cislo_Obr, 0);
  EXPECT_EQ(Design.Predpona, "vobix-");
  EXPECT_EQ(form().Image1.Width(), 628);
  Check();
  fs::create_directory("tol_sch-0.png");
  EXPECT_THROW(Save(), std::runtime_error);
  EXPECT_EQ(Design.Predpona, "tol_sch-");
  EXPECT_EQ(form().Image1.Width(), 628);
  fs::remove("tol_sch-0.png");
  Save();
  ExpectSavedPicture("tol_sch-0.png", 300);
  EXPECT_EQ(Design.Cislo_Obr, 1);
}

}  // namespace
}  // namespace tombax::designer

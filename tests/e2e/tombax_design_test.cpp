// The real program under Xvfb doing its whole job with real clicks: Check and START draw the
// schematic of a passive and an active design, Save pict. writes both kinds of picture into the
// working directory, and a picture that cannot be written shows the error dialog while the
// program goes on.

#include <X11/keysym.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bounded_wait.h"
#include "png_file.h"
#include "program_path.h"
#include "test_folder.h"
#include "tombax_session.h"

namespace tombax::e2e {
namespace {

namespace fs = std::filesystem;

// The picture control's top-left corner in the window.
constexpr int kPictureLeft = 1;
constexpr int kPictureTop = 183;

// Middles of the buttons and the "active" option's indicator, in window coordinates.
struct Point {
  int x;
  int y;
};
constexpr Point kCheck{176 + 68 / 2, 376 + 25 / 2};
constexpr Point kStart{363 + 54 / 2, 376 + 25 / 2};
constexpr Point kSave{354 + 74 / 2, 105 + 29 / 2};
constexpr Point kEnd{354 + 74 / 2, 144 + 30 / 2};
constexpr Point kActive{8 + 11 + 8, 8 + 45 + 8};

constexpr std::chrono::milliseconds kTimeout{5000};

// Dark enough to be ink of the schematic, not paper.
bool IsInk(std::uint32_t rgb) { return (rgb >> 16 & 0xFF) < 128 && (rgb >> 8 & 0xFF) < 128 && (rgb & 0xFF) < 128; }

// A PNG picture read back, with its size and pixels (0xRRGGBB).
class PngPicture {
 public:
  explicit PngPicture(const fs::path& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~PngPicture() { cairo_surface_destroy(surface_); }
  PngPicture(const PngPicture&) = delete;
  PngPicture& operator=(const PngPicture&) = delete;
  bool Readable() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }
  std::uint32_t At(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t word = 0;
    std::memcpy(&word, row + 4 * x, sizeof word);
    return word & 0xFFFFFF;
  }

 private:
  cairo_surface_t* surface_;
};

// The program runs in a working directory of the test's own, where it saves its pictures.
class DesignSession : public ::testing::Test {
 protected:
  void SetUp() override { session_ = std::make_unique<TombaxSession>(kTombaxProgram); }
  void TearDown() override {
    if (HasFailure() && session_) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      SavePng(session_->X().Grab(session_->MainWindow()), folder_.Previous() / ("e2e_design_" + name + ".png"));
    }
    session_.reset();
  }

  // Clicks at the point and waits until the window has been painted again.
  void Click(const Point& at) {
    XConnection& x = session_->X();
    x.Click(session_->MainWindow(), at.x, at.y);
    x.Sync();
    x.WaitUntilStill(session_->MainWindow(), kTimeout);
  }
  std::uint32_t Picture(int x, int y) {
    return session_->X().Grab(session_->MainWindow()).At(kPictureLeft + x, kPictureTop + y);
  }
  // Waits (bounded) for a complete picture file of that name.
  static bool WaitForPicture(const std::string& name) {
    return WaitUntil([&] { return fs::exists(name) && PngPicture(name).Readable(); }, kTimeout);
  }

  testing_support::TestFolder folder_{"tombax_e2e_", testing_support::TestFolder::Enter::Yes};
  std::unique_ptr<TombaxSession> session_;
};

// The initial values design a Tchebychev low pass of order 3: in the Pi form its first
// node's dot lies at (50, 30) with capacitor C1 below it, plates in rows 45 to 48.
TEST_F(DesignSession, CheckAndStartDrawAPassiveLadder) {
  Click(kCheck);
  Click(kStart);
  EXPECT_TRUE(IsInk(Picture(50, 30)));
  EXPECT_TRUE(IsInk(Picture(46, 46)));
  EXPECT_FALSE(IsInk(Picture(46, 50)));  // the gap between the plates
}

// Active, the same values give order 3: R3 from (10, 55), the first dot at (60, 55)
// and capacitor C3 below it, plates in rows 70 to 73.
TEST_F(DesignSession, CheckAndStartDrawAnActiveCascade) {
  Click(kActive);
  Click(kCheck);
  Click(kStart);
  EXPECT_TRUE(IsInk(Picture(60, 55)));
  EXPECT_TRUE(IsInk(Picture(56, 71)));
  EXPECT_FALSE(IsInk(Picture(56, 75)));
}

TEST_F(DesignSession, SavesBothKindsAndSurvivesAFailedSave) {
  Click(kSave);
  ASSERT_TRUE(WaitForPicture("tol_sch-0.png"));
  {
    const PngPicture scheme("tol_sch-0.png");
    EXPECT_EQ(scheme.Width(), 300);
    EXPECT_EQ(scheme.Height(), 178);
    EXPECT_EQ(scheme.At(85, 60), 0xFFFF00u);  // yellow pass-band box of the low-pass scheme
  }

  Click(kCheck);
  Click(kStart);
  Click(kSave);
  ASSERT_TRUE(WaitForPicture("vobix-1.png"));
  {
    const PngPicture schematic("vobix-1.png");
    EXPECT_EQ(schematic.Width(), 628);
    EXPECT_EQ(schematic.Height(), 178);
    EXPECT_TRUE(IsInk(schematic.At(50, 30)));
    EXPECT_TRUE(IsInk(schematic.At(46, 46)));
  }

  // A folder where the next picture would go: the save fails and says so in a dialog.
  fs::create_directory("vobix-2.png");
  XConnection& x = session_->X();
  x.Click(session_->MainWindow(), kSave.x, kSave.y);
  x.Sync();
  const std::optional<Window> dialog = x.WaitForWindow("Error", kTimeout);
  ASSERT_TRUE(dialog.has_value()) << "no error dialog";
  EXPECT_TRUE(session_->Program().Running());
  // Return answers the dialog's OK button, which has the focus; keys go to the window under
  // the pointer.
  int width = 0;
  int height = 0;
  x.Size(*dialog, width, height);
  x.Click(*dialog, width / 2, height / 4);
  x.TypeKey(XK_Return);
  x.Sync();
  EXPECT_TRUE(WaitUntil([&] { return !x.WaitForWindow("Error", std::chrono::milliseconds(0)); }, kTimeout));

  // The program goes on: the number was not used up, and END still ends it cleanly.
  fs::remove("vobix-2.png");
  Click(kSave);
  EXPECT_TRUE(WaitForPicture("vobix-2.png"));
  x.Click(session_->MainWindow(), kEnd.x, kEnd.y);
  const std::optional<int> status = session_->Program().WaitForExit(kTimeout);
  ASSERT_TRUE(status.has_value()) << "the program still runs after END";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
}

}  // namespace
}  // namespace tombax::e2e

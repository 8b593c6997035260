// The real program under Xvfb: its main window's title, size, cream background and low-pass
// tolerance scheme in the picture area, the widths of the passive and the active mode, and END
// ending the program with exit status 0.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "bounded_wait.h"
#include "png_file.h"
#include "program_path.h"
#include "tombax_session.h"

namespace tombax::e2e {
namespace {

// Colours as X gives them, 0xRRGGBB (the program's $BBGGRR values reversed).
constexpr std::uint32_t kCream = 0xFFFBF0;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The picture control's top-left corner in the window.
constexpr int kPictureLeft = 1;
constexpr int kPictureTop = 183;

// END: left 354, top 144, 74 by 30 pixels; clicked in its middle.
constexpr int kEndX = 354 + 74 / 2;
constexpr int kEndY = 144 + 30 / 2;
constexpr std::chrono::milliseconds kExitTimeout{5000};

// Option buttons, clicked on their round indicator at the left of the caption: "high pass"
// (Panel_Druh at 112, 8; the button at 8, 45) and "active" (Panel_Typ at 8, 8; the button at
// 11, 45).
constexpr int kHighPassX = 112 + 8 + 8;
constexpr int kHighPassY = 8 + 45 + 8;
constexpr int kActiveX = 8 + 11 + 8;
constexpr int kActiveY = 8 + 45 + 8;
// Edit_Hodn1 of the active group: Panel_doplnky at 464, 8; the field at 41, 85, 63 by 21.
constexpr int kUniformValueLeft = 464 + 41;
constexpr int kUniformValueTop = 8 + 85;
constexpr int kUniformValueWidth = 63;
constexpr int kUniformValueHeight = 21;
constexpr std::chrono::milliseconds kResizeTimeout{5000};

std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", rgb);
  return text;
}

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<TombaxSession>(kTombaxProgram);
    pixels_ = session_->X().Grab(session_->MainWindow());
  }

  // A failed pixel check leaves the window's picture next to the test output.
  void TearDown() override {
    if (HasFailure() && !pixels_.rgb.empty()) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      SavePng(pixels_, "e2e_window_" + name + ".png");
    }
  }

  std::uint32_t Picture(int x, int y) const { return pixels_.At(kPictureLeft + x, kPictureTop + y); }

  // Waits (bounded) until the window has the width; returns whether it came.
  bool WaitForWidth(int expected) {
    return WaitUntil(
        [&] {
          int width = 0;
          int height = 0;
          session_->X().Size(session_->MainWindow(), width, height);
          return width == expected;
        },
        kResizeTimeout);
  }

  std::unique_ptr<TombaxSession> session_;
  WindowPixels pixels_;
};

TEST_F(MainWindow, HasTheProgramTitleAndTheLayoutSize) {
  int width = 0;
  int height = 0;
  session_->X().Size(session_->MainWindow(), width, height);
  // 444: the active-filter panel at left 464 lies beyond the edge and must not widen the window.
  EXPECT_EQ(width, 444);
  EXPECT_EQ(height, 494);
}

TEST_F(MainWindow, BackgroundIsCream) {
  struct Point {
    int x;
    int y;
  };
  // Corners and the gap between the option panels and the save button, where no control lies.
  for (const Point& point : {Point{2, 2}, Point{438, 2}, Point{2, 490}, Point{438, 490},
                             Point{350, 100}}) {
    EXPECT_EQ(Hex(pixels_.At(point.x, point.y)), Hex(kCream)) << "at " << point.x << ", " << point.y;
  }
}

TEST_F(MainWindow, PictureShowsTheLowPassToleranceScheme) {
  // Interiors of the pass-band box (60,20)-(110,100) and the stop-band box (130,10)-(210,80).
  EXPECT_EQ(Hex(Picture(85, 60)), Hex(kYellow));
  EXPECT_EQ(Hex(Picture(170, 45)), Hex(kYellow));
  // The black f1 edge from (110,20) to (110,100) is exactly 2 pixels wide, one of them at x 110.
  int first_black = -1;
  int black_count = 0;
  for (int x = 100; x <= 120; ++x) {
    if (Picture(x, 60) != kBlack) continue;
    if (first_black < 0) first_black = x;
    ++black_count;
  }
  EXPECT_EQ(black_count, 2);
  EXPECT_TRUE(first_black == 109 || first_black == 110) << "black edge starts at x " << first_black;
  // The red B max level line from (10,20) to (60,20) is 1 pixel high, white paper around it.
  EXPECT_EQ(Hex(Picture(35, 20)), Hex(kRed));
  EXPECT_EQ(Hex(Picture(35, 19)), Hex(kWhite));
  EXPECT_EQ(Hex(Picture(35, 21)), Hex(kWhite));
  // The red B min level line from (210,80) to (260,80).
  EXPECT_EQ(Hex(Picture(235, 80)), Hex(kRed));
}

TEST_F(MainWindow, PassiveAndActiveOptionsSetTheirWindowWidths) {
  XConnection& x = session_->X();
  const Window window = session_->MainWindow();
  // An option change in the passive mode narrows the window from the layout's 444.
  x.Click(window, kHighPassX, kHighPassY);
  EXPECT_TRUE(WaitForWidth(432));
  x.Click(window, kActiveX, kActiveY);
  ASSERT_TRUE(WaitForWidth(632));
  x.WaitUntilStill(window, kResizeTimeout);
  pixels_ = x.Grab(window);
  // The active group is in view: the white face of its first uniform-value field shows where
  // the window had no pixels before.
  EXPECT_GT(pixels_.ShareOf(kWhite, kUniformValueLeft, kUniformValueTop, kUniformValueWidth,
                            kUniformValueHeight),
            0.4);
}

TEST_F(MainWindow, EndEndsTheProgramWithStatusZero) {
  session_->X().Click(session_->MainWindow(), kEndX, kEndY);
  const std::optional<int> status = session_->Program().WaitForExit(kExitTimeout);
  ASSERT_TRUE(status.has_value()) << "the program still runs after END";
  ASSERT_TRUE(WIFEXITED(*status)) << "wait status " << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 0);
}

}  // namespace
}  // namespace tombax::e2e

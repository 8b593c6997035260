// The memo's lines (appending past the end, clearing) and the button's click, which only an
// enabled, visible button passes on.

#include <gtest/gtest.h>

#include <stdexcept>

#include "recording_observer.h"
#include "ui/controls.h"

namespace tombax::ui {
namespace {

// Putting past the end appends, with no padding: Put(5) on one line makes the second line. Each
// Put and the Clear report one change: three, then five. A negative index throws.
TEST(MemoLines, PutPastTheEndAppendsAndClearEmpties) {
  TMemo memo("Memo1");
  RecordingObserver observer;
  memo.SetObserver(&observer);
  TStrings& lines = memo.Lines();
  lines.Put(0, "  ");
  lines.Put(5, "B max must be negative");
  lines.Put(0, "first");
  EXPECT_EQ(lines.All(), (std::vector<std::string>{"first", "B max must be negative"}));
  EXPECT_EQ(observer.changes.size(), 3u);
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  lines.Put(3, "again first");
  EXPECT_EQ(lines[0], "again first");
  EXPECT_EQ(observer.changes.size(), 5u);
  EXPECT_THROW(lines.Put(-1, "x"), std::out_of_range);
}

// OnClick gets the button as sender, and only while the button is both enabled and visible.
TEST(BitBtn, ClickReachesOnClickOnlyWhenEnabledAndVisible) {
  TBitBtn button("BitBtn_Start");
  int clicks = 0;
  button.OnClick = [&](TControl* sender) {
    EXPECT_EQ(sender, &button);
    ++clicks;
  };
  button.SetEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 0);
  button.SetEnabled(true);
  button.SetVisible(false);
  button.Click();
  EXPECT_EQ(clicks, 0);
  button.SetVisible(true);
  button.Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tombax::ui

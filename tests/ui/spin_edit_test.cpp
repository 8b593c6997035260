// The spin edit: value kept within its limits, OnChange exactly when the shown value changes.

#include <gtest/gtest.h>

#include <functional>

#include "ui/controls.h"

namespace tombax::ui {
namespace {

struct SpinCase {
  const char* name;
  std::function<void(TSpinEdit&)> change;
  int value;
  int events;
};

TEST(SpinEdit, ChangeEventFollowsTheShownValue) {
  const std::vector<SpinCase> cases = {
      {"new value", [](TSpinEdit& s) { s.SetValue(5); }, 5, 1},
      {"same value", [](TSpinEdit& s) { s.SetValue(4); }, 4, 0},
      {"above the maximum", [](TSpinEdit& s) { s.SetValue(12); }, 9, 1},
      {"below the minimum", [](TSpinEdit& s) { s.SetValue(-3); }, 2, 1},
      {"maximum lowered below the value", [](TSpinEdit& s) { s.SetMaxValue(3); }, 3, 1},
      {"maximum lowered to the value", [](TSpinEdit& s) { s.SetMaxValue(4); }, 4, 0},
      {"maximum raised", [](TSpinEdit& s) { s.SetMaxValue(6); }, 4, 0},
      {"limit reached twice", [](TSpinEdit& s) { s.SetValue(20); s.SetValue(30); }, 9, 1},
      {"range loaded silently", [](TSpinEdit& s) { s.LoadRange(2, 6, 8); }, 6, 0},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSpinEdit spin("SpinEdit_Stupen");
    spin.LoadRange(2, 9, 4);
    int events = 0;
    spin.OnChange = [&](TControl* sender) {
      EXPECT_EQ(sender, &spin);
      EXPECT_EQ(spin.Value(), c.value);  // the new value is in place when the event runs
      ++events;
    };
    c.change(spin);
    EXPECT_EQ(spin.Value(), c.value);
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
}  // namespace tombax::ui

#pragma once
// A test fixture with a picture-sized canvas that is written as a PNG file next to the test
// output when a test fails, and helpers that collect pixels by colour.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "ui/canvas.h"

namespace tombax::ui {

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

// Every pixel of the canvas whose colour passes the test.
inline PixelSet PixelsWhere(const TCanvas& canvas, const std::function<bool(TColor)>& test) {
  PixelSet found;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (test(canvas.Pixels(x, y))) found.insert({x, y});
    }
  }
  return found;
}

// Every pixel of the canvas that has exactly the colour.
inline PixelSet PixelsOf(const TCanvas& canvas, TColor color) {
  return PixelsWhere(canvas, [color](TColor c) { return c == color; });
}

// Every pixel that is no longer white (shapes, glyphs and their anti-aliased edges).
inline PixelSet DrawnPixels(const TCanvas& canvas) {
  return PixelsWhere(canvas, [](TColor c) { return c != clWhite; });
}

// Every pixel of the block x in [left, right), y in [top, bottom).
inline PixelSet Block(int left, int top, int right, int bottom) {
  PixelSet block;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) block.insert({x, y});
  }
  return block;
}

inline PixelSet Union(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 628;  // the picture area's size
  static constexpr int kHeight = 178;

  void TearDown() override {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".png";
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    canvas.SaveToPng(name);
  }

  TCanvas canvas{kWidth, kHeight};
};

}  // namespace tombax::ui

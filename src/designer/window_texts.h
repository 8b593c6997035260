#pragma once
// Texts and colours the form unit shows in several places.

#include "ui/colors.h"

namespace tombax::designer {

constexpr const char* kWindowCaption = "TOMBAX+   v. 1.3  (Oto Bukvar, XQ7ZVB)";
constexpr const char* kOhm = "\u03A9";
constexpr const char* kMicro = "\u00B5";
// Background of a value field that failed a check or was clamped, and of the message memo.
constexpr ui::TColor kErrorMark = 0x7777FF;

}  // namespace tombax::designer

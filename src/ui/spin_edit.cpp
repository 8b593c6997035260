// The integer spin field: its value stays within MinValue..MaxValue, and OnChange fires exactly
// when the value shown changes.

#include <algorithm>

#include "ui/controls.h"

namespace tombax::ui {
namespace {

// The value limited to the range; when the range is empty (maximum below minimum) the
// minimum wins, so the result is always defined.
int Limit(int value, int min_value, int max_value) {
  return std::max(min_value, std::min(value, max_value));
}

}  // namespace

void TSpinEdit::SetValue(int value) {
  const int limited = Limit(value, min_value_, max_value_);
  if (limited != value_) ShowValue(limited);
}

void TSpinEdit::SetMaxValue(int max_value) {
  if (max_value == max_value_) return;
  max_value_ = max_value;
  Notify(Property::MaxValue);
  SetValue(value_);
}

void TSpinEdit::LoadRange(int min_value, int max_value, int value) {
  min_value_ = min_value;
  max_value_ = max_value;
  value_ = Limit(value, min_value, max_value);
  Notify(Property::MaxValue);
  Notify(Property::Value);
}

void TSpinEdit::ShowValue(int value) {
  value_ = value;
  Notify(Property::Value);
  const TNotifyEvent handler = OnChange;  // the handler may rebind the event
  if (handler) handler(this);
}

}  // namespace tombax::ui

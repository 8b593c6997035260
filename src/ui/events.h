#pragma once
// Event signatures of the window layer: the sender is the control that raised the event.

#include <functional>

namespace tombax::ui {

class TControl;

using TNotifyEvent = std::function<void(TControl* Sender)>;
// The handler may replace Key by 0; the key is then discarded instead of entered.
using TKeyPressEvent = std::function<void(TControl* Sender, char& Key)>;

constexpr char kKeyBackspace = 8;
constexpr char kKeyEnter = 13;

}  // namespace tombax::ui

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
// The key that stands for an entered character that is neither printable ASCII nor one of the
// keys above (ö, €, or a tab or line break in pasted text): SUB, ASCII's substitute character.
// A key filter that does not pass it keeps every such character out.
constexpr char kKeySubstitute = 26;

}  // namespace tombax::ui

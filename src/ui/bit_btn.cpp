// The push button: a user's click reaches OnClick only while the button is enabled and visible.

#include "ui/controls.h"

namespace tombax::ui {

void TBitBtn::Click() {
  if (!Enabled() || !Visible()) return;
  const TNotifyEvent handler = OnClick;  // the handler may rebind the event
  if (handler) handler(this);
}

}  // namespace tombax::ui

#pragma once
// Keyboard focus: the Tab order of each container from its controls' tab orders, and the widget
// that takes the focus when the window opens.

#include "gtk/view_tree.h"

namespace tombax::gtk {

// Sets the focus chain of the window and of every panel: its controls in tab order.
void ApplyTabOrder(const ViewTree& views);

// The widget that takes the focus for the control: its own when it can, or for a panel the
// first control in tab order that can; nullptr when there is none (disabled, hidden, a label).
GtkWidget* FocusWidgetFor(const ViewTree& views, const ui::TControl& control);

}  // namespace tombax::gtk

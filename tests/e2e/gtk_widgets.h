#pragma once
// The test process's own GTK windows: a widget found by the name of the control it shows, its
// place in its window, the text of a text view, and every pending event handled and painted.

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace tombax::e2e {

// The widget that carries the control's name, in any of the process's windows; throws
// std::out_of_range when there is none.
GtkWidget* NamedWidget(const std::string& name);
// Position and size of the widget in its toplevel window's client area.
GdkRectangle PlaceInWindow(GtkWidget* widget);
std::string TextViewText(GtkWidget* text_view);
// Processes every pending event and paints every pending update.
void HandlePendingEvents();
// Handles events until the condition holds, for at most a few seconds; returns whether it held.
bool HandleEventsUntil(const std::function<bool()>& condition);

}  // namespace tombax::e2e

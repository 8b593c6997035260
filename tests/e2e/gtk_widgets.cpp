// Widget lookup by name over the toplevel windows, widget places and event handling.

#include "gtk_widgets.h"

#include <chrono>
#include <stdexcept>

#include "bounded_wait.h"

namespace tombax::e2e {
namespace {

// Generous for a loaded machine; a handler itself answers within milliseconds.
constexpr std::chrono::milliseconds kEventTimeout{5000};

// Depth-first search by widget name: the widget itself is tried first, then each child in
// container order, stopping at the first match; a widget that is not a container ends its branch.
GtkWidget* FindNamed(GtkWidget* widget, const std::string& name) {
  if (name == gtk_widget_get_name(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
    found = FindNamed(GTK_WIDGET(child->data), name);
  }
  g_list_free(children);
  return found;
}

}  // namespace

// Toplevels are searched in GTK's list order and the first match wins, so a name used twice gives
// the widget that is found first.
GtkWidget* NamedWidget(const std::string& name) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* window = windows; window != nullptr && found == nullptr; window = window->next) {
    found = FindNamed(GTK_WIDGET(window->data), name);
  }
  g_list_free(windows);
  if (found == nullptr) throw std::out_of_range("no widget named " + name);
  return found;
}

GdkRectangle PlaceInWindow(GtkWidget* widget) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  gint x = 0;
  gint y = 0;
  // The widget's own origin 0,0 is translated into the toplevel's coordinates, and the size is
  // taken from the allocation.
  gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &x, &y);
  return GdkRectangle{x, y, allocation.width, allocation.height};
}

std::string TextViewText(GtkWidget* text_view) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(text_view));
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  // FALSE leaves hidden characters out; GTK returns a newly allocated string, which is copied and
  // then freed.
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string copy = text;
  g_free(text);
  return copy;
}

// Flushes so requests reach the display, handles events without blocking until none are pending,
// then paints every queued update and flushes again so the painting has taken effect.
void HandlePendingEvents() {
  gdk_flush();
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  gdk_window_process_all_updates();
  gdk_flush();
}

bool HandleEventsUntil(const std::function<bool()>& condition) {
  // Each poll handles the pending events before it tests the condition, so the condition sees
  // their effects; waiting ends after kEventTimeout.
  return WaitUntil(
      [&condition] {
        HandlePendingEvents();
        return condition();
      },
      kEventTimeout);
}

}  // namespace tombax::e2e

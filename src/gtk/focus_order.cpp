// Focus chains and the initial focus from the model's tab orders.

#include "gtk/focus_order.h"

#include <gtk/gtk.h>

namespace tombax::gtk {

// For each view that has a child container (the window and panels), its children's outer widgets
// in tab order become that container's focus chain; other views are skipped.
void ApplyTabOrder(const ViewTree& views) {
  for (const auto& view : views.All()) {
    GtkWidget* container = view->ChildContainer();
    if (container == nullptr) continue;
    GList* chain = nullptr;
    for (const ControlView* child : views.InTabOrder(view->Control())) {
      chain = g_list_append(chain, child->Outer());
    }
    gtk_container_set_focus_chain(GTK_CONTAINER(container), chain);
    // GTK keeps its own copy of the chain, so the list is freed at once.
    g_list_free(chain);
  }
}

GtkWidget* FocusWidgetFor(const ViewTree& views, const ui::TControl& control) {
  const ControlView* view = views.Find(control);
  if (view == nullptr || !control.Enabled() || !control.Visible()) return nullptr;
  if (view->ChildContainer() == nullptr) {
    // A control without children gives its inner widget only when GTK lets that widget take the
    // focus.
    return gtk_widget_get_can_focus(view->Inner()) ? view->Inner() : nullptr;
  }
  // A panel gives the first widget found depth first in tab order; a disabled or hidden panel has
  // already given nullptr above.
  for (const ControlView* child : views.InTabOrder(control)) {
    if (GtkWidget* widget = FocusWidgetFor(views, child->Control())) return widget;
  }
  return nullptr;
}

}  // namespace tombax::gtk

// The window: title, position, client size, background and the window manager's close.

#include "gtk/form_view.h"

#include <gtk/gtk.h>

#include "gtk/event_gate.h"
#include "gtk/valid_utf8.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer view) {
  static_cast<FormView*>(view)->CloseRequested();
  return TRUE;  // the backend destroys the window when the program is done with it
}

}  // namespace

FormView::FormView(ui::TForm& form, ViewHost& host)
    : ControlView(form, gtk_window_new(GTK_WINDOW_TOPLEVEL), gtk_layout_new(nullptr, nullptr)),
      form_(form),
      host_(host) {
  gtk_container_add(GTK_CONTAINER(Outer()), Inner());
  gtk_window_set_resizable(Window(), FALSE);
  gtk_window_move(Window(), form.Left(), form.Top());
  g_signal_connect(Outer(), "delete-event", G_CALLBACK(OnDelete), this);
}

GtkWindow* FormView::Window() const { return GTK_WINDOW(Outer()); }

void FormView::CloseRequested() {
  host_.Gate().Deliver([this] { form_.Close(); });
}

void FormView::ShowBounds() {
  // A window that the user cannot resize takes exactly the size its child asks for.
  const int width = RequestedSize(form_.Width());
  const int height = RequestedSize(form_.Height());
  gtk_widget_set_size_request(Inner(), width, height);
  gtk_layout_set_size(GTK_LAYOUT(Inner()), static_cast<guint>(width), static_cast<guint>(height));
}

void FormView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Caption:
      gtk_window_set_title(Window(), ValidUtf8(form_.Caption()).c_str());
      break;
    case ui::Property::Color:
      PaintBackground(Outer(), form_.Color());
      PaintBackground(Inner(), form_.Color());
      break;
    default:
      break;
  }
}

}  // namespace tombax::gtk

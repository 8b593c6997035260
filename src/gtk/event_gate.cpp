// The error dialog at the edge between GTK's signals and the model.

#include "gtk/event_gate.h"

#include <gtk/gtk.h>

namespace tombax::gtk {

void EventGate::ShowError(const char* message) noexcept {
  GtkWidget* dialog = gtk_message_dialog_new(dialog_parent_, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_OK, "%s", message);
  gtk_window_set_title(GTK_WINDOW(dialog), "Error");
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace tombax::gtk

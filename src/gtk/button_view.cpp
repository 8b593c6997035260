// The button's widgets, caption, face colour and font, and its click.

#include "gtk/button_view.h"

#include <gtk/gtk.h>

#include "gtk/event_gate.h"
#include "gtk/mnemonic_label.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

// GTK's "clicked" callback; the user data is the ButtonView connected in the constructor.
void OnClicked(GtkButton*, gpointer view) { static_cast<ButtonView*>(view)->Clicked(); }

}  // namespace

// Delegates so that the one new GtkButton can go both to the base, as the inner widget, and to
// AddMnemonicLabel; the event box is the outer widget.
ButtonView::ButtonView(ui::TBitBtn& button, ViewHost& host)
    : ButtonView(button, host, gtk_event_box_new(), gtk_button_new()) {}

ButtonView::ButtonView(ui::TBitBtn& button, ViewHost& host, GtkWidget* box, GtkWidget* gtk_button)
    : ControlView(button, box, gtk_button),
      button_(button),
      host_(host),
      label_(AddMnemonicLabel(gtk_button)) {
  // The button lies inside its event box, which is what the parent's container holds.
  gtk_container_add(GTK_CONTAINER(box), gtk_button);
  g_signal_connect(gtk_button, "clicked", G_CALLBACK(OnClicked), this);
}

void ButtonView::Clicked() {
  // Through the gate, a click GTK raises while the backend writes model state is dropped, and an
  // exception from the model's click is shown in the error dialog instead of reaching GTK.
  host_.Gate().Deliver([this] { button_.Click(); });
}

void ButtonView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Caption: ShowMnemonicCaption(label_, button_); break;
    // The face colour goes on the GtkButton itself, not on its event box.
    case ui::Property::Color: PaintButtonFace(Inner(), button_.Color()); break;
    case ui::Property::Font: ShowLabelFont(label_, button_); break;
    default: break;
  }
}

}  // namespace tombax::gtk

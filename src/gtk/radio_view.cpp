// The radio button's widget, its caption and font, its checked state and the user's choice.

#include "gtk/radio_view.h"

#include <gtk/gtk.h>

#include "gtk/event_gate.h"
#include "gtk/mnemonic_label.h"

namespace tombax::gtk {
namespace {

GtkWidget* NewRadioButton(GtkWidget* group_member) {
  return group_member == nullptr ? gtk_radio_button_new(nullptr)
                                 : gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(group_member));
}

void OnToggled(GtkToggleButton*, gpointer view) { static_cast<RadioView*>(view)->Toggled(); }

}  // namespace

RadioView::RadioView(ui::TRadioButton& radio, ViewHost& host, GtkWidget* group_member,
                     bool right_to_left)
    : ControlView(radio, NewRadioButton(group_member)),
      radio_(radio),
      host_(host),
      label_(AddMnemonicLabel(Inner())) {
  if (right_to_left) {
    // Indicator on the right of the caption; the caption itself still reads left to right.
    gtk_widget_set_direction(Inner(), GTK_TEXT_DIR_RTL);
    gtk_widget_set_direction(label_, GTK_TEXT_DIR_RTL);
  }
  g_signal_connect(Inner(), "toggled", G_CALLBACK(OnToggled), this);
}

void RadioView::Toggled() {
  // GTK turns the old button off and the new one on, each with its own signal. The model's
  // SetChecked(true) on the new one raises the change events of both, so the turning off is
  // left out; afterwards every radio widget shows the model again.
  if (!host_.Gate().Open() || !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Inner()))) return;
  host_.Gate().Deliver([this] { radio_.SetChecked(true); });
  host_.ShowAllRadioStates();
}

void RadioView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Caption: ShowMnemonicCaption(label_, radio_); break;
    case ui::Property::Font: ShowLabelFont(label_, radio_); break;
    case ui::Property::Checked:
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Inner()), radio_.Checked());
      break;
    default: break;
  }
}

}  // namespace tombax::gtk

// The spin field's widget, its range, value, colours and font.

#include "gtk/spin_view.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "gtk/event_gate.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

constexpr double kStep = 1.0;  // the arrows and the cursor keys change the value by one
constexpr double kPage = 10.0;

GtkWidget* NewSpinButton() {
  GtkWidget* spin = gtk_spin_button_new_with_range(0.0, 0.0, kStep);
  gtk_spin_button_set_increments(GTK_SPIN_BUTTON(spin), kStep, kPage);
  gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(spin), TRUE);
  return spin;
}

void OnValueChanged(GtkSpinButton*, gpointer view) { static_cast<SpinView*>(view)->ValueChanged(); }

}  // namespace

SpinView::SpinView(ui::TSpinEdit& spin, ViewHost& host)
    : ControlView(spin, NewSpinButton()), spin_(spin), host_(host) {
  g_signal_connect(Inner(), "value-changed", G_CALLBACK(OnValueChanged), this);
}

void SpinView::ValueChanged() {
  if (!host_.Gate().Open()) return;
  const int value = gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(Inner()));
  host_.Gate().Deliver([&] { spin_.SetValue(value); });
  EventGate::Pushing pushing(host_.Gate());
  Show(ui::Property::Value);
}

void SpinView::ShowOwn(ui::Property what) {
  GtkSpinButton* button = GTK_SPIN_BUTTON(Inner());
  switch (what) {
    case ui::Property::MaxValue:
    case ui::Property::Value:
      // An empty range (maximum below minimum) holds the minimum only, as in the model.
      gtk_spin_button_set_range(button, spin_.MinValue(),
                                std::max(spin_.MinValue(), spin_.MaxValue()));
      gtk_spin_button_set_value(button, spin_.Value());
      break;
    default:
      ShowTextFieldLook(Inner(), spin_, what);
      break;
  }
}

}  // namespace tombax::gtk

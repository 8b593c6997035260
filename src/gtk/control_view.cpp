// The common part of every control's view: placement, bounds, enabled and visible state.

#include "gtk/control_view.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace tombax::gtk {
namespace {

// Every property ShowAll mirrors, in this order; a property missing here is never shown when a
// view is built, only when it later changes.
constexpr ui::Property kAllProperties[] = {
    ui::Property::Caption, ui::Property::Text,     ui::Property::Enabled, ui::Property::Visible,
    ui::Property::Color,   ui::Property::Font,     ui::Property::Checked, ui::Property::Value,
    ui::Property::MaxValue, ui::Property::Bounds,  ui::Property::Lines,   ui::Property::ReadOnly,
    ui::Property::Picture};

}  // namespace

ControlView::ControlView(ui::TControl& control, GtkWidget* outer, GtkWidget* inner)
    : control_(control), outer_(outer), inner_(inner) {
  gtk_widget_set_name(inner_, control_.Name().c_str());
  // With two widgets the inner one is always shown here; only the outer widget follows the Visible
  // property, in ShowVisible.
  if (inner_ != outer_) gtk_widget_show(inner_);
}

// For example, a width of 0 requests 1 pixel and a width of 120 requests 120.
int ControlView::RequestedSize(int size) { return std::max(size, 1); }

void ControlView::PlaceIn(GtkWidget* container) {
  // Remembered so that ShowBounds can move the widget later; any container that is not a GtkLayout
  // is taken to be a GtkFixed.
  container_ = container;
  if (GTK_IS_LAYOUT(container)) {
    gtk_layout_put(GTK_LAYOUT(container), outer_, control_.Left(), control_.Top());
  } else {
    gtk_fixed_put(GTK_FIXED(container), outer_, control_.Left(), control_.Top());
  }
}

void ControlView::Show(ui::Property what) {
  switch (what) {
    case ui::Property::Bounds: ShowBounds(); break;
    // Sensitivity is set on the outer widget; GTK makes the widgets inside it insensitive with it.
    case ui::Property::Enabled: gtk_widget_set_sensitive(outer_, control_.Enabled()); break;
    case ui::Property::Visible: ShowVisible(); break;
    // Every property other than these three is left to the class of control.
    default: ShowOwn(what); break;
  }
}

void ControlView::ShowAll() {
  for (ui::Property what : kAllProperties) Show(what);
}

void ControlView::ShowBounds() {
  if (AutoSize()) {
    gtk_widget_set_size_request(outer_, -1, -1);  // -1: the widget's natural size
  } else {
    gtk_widget_set_size_request(outer_, RequestedSize(control_.Width()),
                                RequestedSize(control_.Height()));
  }
  // Before PlaceIn there is no container to move in; PlaceIn then puts the widget at the model's
  // position.
  if (container_ == nullptr) return;
  if (GTK_IS_LAYOUT(container_)) {
    gtk_layout_move(GTK_LAYOUT(container_), outer_, control_.Left(), control_.Top());
  } else {
    gtk_fixed_move(GTK_FIXED(container_), outer_, control_.Left(), control_.Top());
  }
}

void ControlView::ShowVisible() { gtk_widget_set_visible(outer_, control_.Visible()); }

}  // namespace tombax::gtk

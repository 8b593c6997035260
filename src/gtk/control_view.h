#pragma once
// One control of the model shown by GTK widgets. The base places the widget in its parent's
// container and mirrors bounds, enabled and visible state; each class mirrors its own properties.

#include "ui/control.h"

typedef struct _GtkWidget GtkWidget;

namespace tombax::gtk {

class EventGate;

// What a view needs from the backend to deliver a user's action to the model.
class ViewHost {
 public:
  virtual ~ViewHost() = default;
  virtual EventGate& Gate() = 0;
  // Shows every radio button's model state again: GTK toggles its buttons in its own order,
  // and the handlers run by a click may have checked buttons of other groups too.
  virtual void ShowAllRadioStates() = 0;
};

class ControlView {
 public:
  // outer: the widget placed in the parent's container; inner: the widget that shows the
  // control, carries its name and takes the keyboard focus (the same widget for most controls).
  ControlView(ui::TControl& control, GtkWidget* outer, GtkWidget* inner);
  ControlView(ui::TControl& control, GtkWidget* widget) : ControlView(control, widget, widget) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  ui::TControl& Control() const { return control_; }
  GtkWidget* Outer() const { return outer_; }
  GtkWidget* Inner() const { return inner_; }
  // The container that holds the widgets of the control's children (window and panels).
  virtual GtkWidget* ChildContainer() const { return nullptr; }

  // Puts the outer widget into the parent's container, a GtkLayout or a GtkFixed.
  void PlaceIn(GtkWidget* container);
  // Mirrors one property of the model in the widgets; ShowAll mirrors every property.
  void Show(ui::Property what);
  void ShowAll();

 protected:
  // GTK takes a requested size of 0 as "no request": every control is at least one pixel.
  static int RequestedSize(int size);
  // Labels and radio buttons size themselves to their caption, as the layout's auto-sized
  // controls do: a caption in a wider font than the layout was made with is never cut off.
  virtual bool AutoSize() const { return false; }
  virtual void ShowBounds();
  virtual void ShowVisible();
  // The properties that only this class of control has; it ignores the others.
  virtual void ShowOwn(ui::Property what) = 0;

 private:
  ui::TControl& control_;
  GtkWidget* outer_;
  GtkWidget* inner_;
  GtkWidget* container_ = nullptr;
};

}  // namespace tombax::gtk

// Building a form's window from its controls, mirroring model changes, and the event loop.

#include "gtk/gtk_backend.h"

#include <gtk/gtk.h>

#include "gtk/focus_order.h"
#include "gtk/form_view.h"
#include "gtk/view_factory.h"

namespace tombax::gtk {
namespace {

// The form's OnClose: quits only a running gtk_main, so a form closed before Run starts the loop
// does not call gtk_main_quit outside one.
void EndEventLoop() {
  if (gtk_main_level() > 0) gtk_main_quit();
}

}  // namespace

GtkBackend::GtkBackend(int& argc, char**& argv) { gtk_init(&argc, &argv); }

GtkBackend::~GtkBackend() { TearDown(); }

void GtkBackend::Show(ui::TForm& form) {
  // Another form tears the old window down first; showing the same form again only shows its
  // window.
  if (form_ != &form) {
    TearDown();
    Build(form);
  }
  gtk_widget_show(form_view_->Outer());
}

void GtkBackend::Run(ui::TForm& form) {
  Show(form);
  // A form already closed skips the loop, which nothing would end otherwise.
  if (!form.Closed()) gtk_main();
}

void GtkBackend::Changed(ui::TControl& control, ui::Property what) {
  ControlView* view = views_.Find(control);
  if (view == nullptr) return;
  // Signals GTK raises while the widget is updated are dropped by the gate.
  EventGate::Pushing pushing(gate_);
  view->Show(what);
  // Controls of the default colour show their parent's, so they follow a container's change.
  if (what == ui::Property::Color && view->ChildContainer() != nullptr) {
    // Every view is shown again, not only the container's own children.
    for (const auto& each : views_.All()) each->Show(ui::Property::Color);
  }
}

void GtkBackend::ShowAllRadioStates() {
  EventGate::Pushing pushing(gate_);
  for (const auto& view : views_.All()) {
    if (view->Control().Class() == ui::ControlClass::RadioButton) {
      view->Show(ui::Property::Checked);
    }
  }
}

void GtkBackend::Build(ui::TForm& form) {
  // Signals raised while the widgets are built and filled never reach the model.
  EventGate::Pushing pushing(gate_);
  form_ = &form;
  ViewHost& host = *this;
  auto form_view = std::make_unique<FormView>(form, host);
  form_view_ = form_view.get();
  views_.Add(std::move(form_view));
  ViewFactory factory(host, form.Layout());
  BuildChildren(form, form_view_->ChildContainer(), factory);
  form_view_->ShowAll();
  // Only after every view exists, since each chain looks up the views of a container's children.
  ApplyTabOrder(views_);
  const std::string& active = form.Layout().active_control;
  if (!active.empty()) {
    if (GtkWidget* focus = FocusWidgetFor(views_, form.FindComponent(active))) {
      gtk_widget_grab_focus(focus);
    }
  }
  gate_.SetDialogParent(form_view_->Window());
  form.OnClose = EndEventLoop;
  // Observers are set last: Changed finds a control's view only once the tree is complete.
  for (const auto& view : views_.All()) view->Control().SetObserver(this);
}

void GtkBackend::BuildChildren(const ui::TControl& parent, GtkWidget* container,
                               ViewFactory& factory) {
  for (ui::TControl* child : parent.Children()) {
    // Depth first: each child is placed and shown before its own children go into its container.
    ControlView& view = views_.Add(factory.Make(*child));
    view.PlaceIn(container);
    view.ShowAll();
    if (view.ChildContainer() != nullptr) BuildChildren(*child, view.ChildContainer(), factory);
  }
}

void GtkBackend::TearDown() {
  // Nothing built yet: there is nothing to undo.
  if (form_ == nullptr) return;
  EventGate::Pushing pushing(gate_);
  // OnClose and the observers are detached before the widgets and views go, so no model change or
  // close reaches a destroyed view.
  form_->OnClose = nullptr;
  for (const auto& view : views_.All()) view->Control().SetObserver(nullptr);
  gate_.SetDialogParent(nullptr);
  // Destroying the window destroys every widget inside it before views_ drops the views.
  gtk_widget_destroy(form_view_->Outer());
  views_.Clear();
  form_view_ = nullptr;
  form_ = nullptr;
}

}  // namespace tombax::gtk

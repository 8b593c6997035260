#pragma once
// The GTK 2 backend of the window layer: shows a form in a real window, mirrors every change of
// its model at once, and delivers the user's actions to the model.

#include "gtk/control_view.h"
#include "gtk/event_gate.h"
#include "gtk/view_tree.h"
#include "ui/application.h"

namespace tombax::gtk {

class FormView;
class ViewFactory;

// The form shown must outlive the backend, or be shown no longer when it goes.
class GtkBackend : public ui::Backend, private ui::ControlObserver, private ViewHost {
 public:
  // Initialises GTK, which takes its own options out of the command line.
  GtkBackend(int& argc, char**& argv);
  ~GtkBackend() override;
  GtkBackend(const GtkBackend&) = delete;
  GtkBackend& operator=(const GtkBackend&) = delete;

  // Builds the form's window on its first showing, then shows it.
  void Show(ui::TForm& form) override;
  // Processes events until the form closes (TForm::Close, or the window manager's close).
  void Run(ui::TForm& form) override;

 private:
  void Changed(ui::TControl& control, ui::Property what) override;
  EventGate& Gate() override { return gate_; }
  void ShowAllRadioStates() override;

  void Build(ui::TForm& form);
  void BuildChildren(const ui::TControl& parent, GtkWidget* container, ViewFactory& factory);
  void TearDown();

  EventGate gate_;
  ui::TForm* form_ = nullptr;
  FormView* form_view_ = nullptr;
  ViewTree views_;
};

}  // namespace tombax::gtk

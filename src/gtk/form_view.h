#pragma once
// The form: a top-level GtkWindow, not resizable by the user, whose only child is a GtkLayout
// of exactly the form's client size. The layout clips the controls and does not ask for their
// size, so a control beyond the right edge never widens the window.

#include "gtk/control_view.h"
#include "ui/form.h"

typedef struct _GtkWindow GtkWindow;

namespace tombax::gtk {

class FormView : public ControlView {
 public:
  FormView(ui::TForm& form, ViewHost& host);
  GtkWidget* ChildContainer() const override { return Inner(); }
  GtkWindow* Window() const;

  // The window manager asks to close the window: the form closes as by TForm::Close.
  void CloseRequested();

 protected:
  void ShowBounds() override;
  void ShowVisible() override {}  // the backend shows the window once it is complete
  void ShowOwn(ui::Property what) override;

 private:
  ui::TForm& form_;
  ViewHost& host_;
};

}  // namespace tombax::gtk

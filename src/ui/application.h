#pragma once
// The application object: creates the main form and runs the event loop of a backend
// (the GTK window, or none for headless use).

#include <memory>

#include "ui/form.h"

namespace tombax::ui {

// What shows forms to a user and delivers their events.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void Show(TForm& form) = 0;
  // Processes events until the form closes.
  virtual void Run(TForm& form) = 0;
};

class TApplication {
 public:
  void Initialize() {}
  void SetBackend(Backend* backend) { backend_ = backend; }

  // Creates the form; `ref` holds it before its creation handler runs.
  template <class T>
  void CreateForm(T*& ref) {
    auto form = std::make_unique<T>();
    ref = form.get();
    main_form_ = std::move(form);
    main_form_->BindEventsAndCreate();
  }

  // Shows the main form and runs the backend's event loop until it closes.
  void Run();
  TForm* MainForm() const { return main_form_.get(); }

 private:
  Backend* backend_ = nullptr;
  std::unique_ptr<TForm> main_form_;
};

extern TApplication Application;

}  // namespace tombax::ui

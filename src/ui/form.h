#pragma once
// A window built from its registered layout. It owns its controls; derived forms reach them by
// name and publish their handlers by name, so the layout's event bindings find them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/layout.h"

namespace tombax::ui {

class TForm : public TControl {
 public:
  // Builds every control of the layout registered under (class_name, "FORMDATA") with its
  // initial state. No event is bound yet, so building raises none.
  explicit TForm(const std::string& class_name);

  const FormLayout& Layout() const { return layout_; }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // The control of that name; throws std::out_of_range when there is none.
  TControl& FindComponent(const std::string& name) const;
  template <class T>
  T& Component(const std::string& name) const {
    return dynamic_cast<T&>(FindComponent(name));
  }

  // Binds the events named in the layout to the published handlers, then raises the creation
  // event. Called once by TApplication::CreateForm.
  void BindEventsAndCreate();

  // Closes the window: the application's event loop ends.
  void Close();
  bool Closed() const { return closed_; }
  std::function<void()> OnClose;

 protected:
  // Published handlers by name; an unknown name gives an empty function.
  virtual TNotifyEvent NotifyMethod(const std::string& name) = 0;
  virtual TKeyPressEvent KeyPressMethod(const std::string& name) = 0;

 private:
  const FormLayout& layout_;
  std::vector<std::unique_ptr<TControl>> controls_;
  bool closed_ = false;
};

}  // namespace tombax::ui

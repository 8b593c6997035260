#pragma once
// The edge between GTK's signals and the model: signals that GTK raises while the backend writes
// model state into the widgets are dropped, and no exception from a handler crosses into GTK.

#include <exception>
#include <utility>

typedef struct _GtkWindow GtkWindow;

namespace tombax::gtk {

class EventGate {
 public:
  // While one lives, the backend writes model state into widgets: the signals GTK raises
  // meanwhile are echoes of the model, not user input.
  class Pushing {
   public:
    explicit Pushing(EventGate& gate) : gate_(gate) { ++gate_.pushing_depth_; }
    ~Pushing() { --gate_.pushing_depth_; }
    Pushing(const Pushing&) = delete;
    Pushing& operator=(const Pushing&) = delete;

   private:
    EventGate& gate_;
  };

  bool Open() const { return pushing_depth_ == 0; }
  void SetDialogParent(GtkWindow* window) { dialog_parent_ = window; }

  // Runs the model's side of a user's action. Nothing runs while the backend pushes model state;
  // an exception is shown in the error dialog and the program goes on. Returns whether the
  // call ran to its end.
  template <class Call>
  bool Deliver(Call&& call) {
    if (!Open()) return false;
    try {
      std::forward<Call>(call)();
      return true;
    } catch (const std::exception& error) {
      ShowError(error.what());
    } catch (...) {
      ShowError("Unknown error");
    }
    return false;
  }

 private:
  // The window layer's default error dialog: a modal message box with the error's text.
  void ShowError(const char* message) noexcept;

  int pushing_depth_ = 0;
  GtkWindow* dialog_parent_ = nullptr;
};

}  // namespace tombax::gtk

// The one application object and its event loop, delegated to the backend when there is one.

#include "ui/application.h"

namespace tombax::ui {

TApplication Application;

void TApplication::Run() {
  if (backend_ == nullptr || !main_form_) return;
  backend_->Show(*main_form_);
  backend_->Run(*main_form_);
}

}  // namespace tombax::ui

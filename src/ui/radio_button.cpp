// Radio buttons grouped by parent: checking one unchecks its siblings, and the change events of
// every button whose state changed follow once all new states are in place.

#include <vector>

#include "ui/controls.h"

namespace tombax::ui {
namespace {

void RaiseChange(TRadioButton& button) {
  const TNotifyEvent handler = button.OnChange;  // the handler may rebind the event
  if (handler) handler(&button);
}

}  // namespace

std::vector<TRadioButton*> TRadioButton::Group() {
  if (Parent() == nullptr) return {this};
  std::vector<TRadioButton*> group;
  for (TControl* sibling : Parent()->Children()) {
    if (sibling->Class() == ControlClass::RadioButton) {
      group.push_back(static_cast<TRadioButton*>(sibling));
    }
  }
  return group;
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  // Every state changes first; only then do the events run, new button first. The list is
  // our own copy, so handlers that check other buttons in turn cannot disturb it.
  std::vector<TRadioButton*> changed{this};
  if (checked) {
    for (TRadioButton* sibling : Group()) {
      if (sibling != this && sibling->checked_) changed.push_back(sibling);
    }
  }
  LoadChecked(checked);
  for (TRadioButton* button : changed) RaiseChange(*button);
}

void TRadioButton::LoadChecked(bool checked) {
  if (checked) {
    for (TRadioButton* sibling : Group()) {
      if (sibling != this) sibling->LoadChecked(false);
    }
  }
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Property::Checked);
}

}  // namespace tombax::ui

// The view class of each control class.

#include "gtk/view_factory.h"

#include <stdexcept>

#include "gtk/button_view.h"
#include "gtk/edit_view.h"
#include "gtk/image_view.h"
#include "gtk/label_view.h"
#include "gtk/memo_view.h"
#include "gtk/panel_view.h"
#include "gtk/radio_view.h"
#include "gtk/spin_view.h"

namespace tombax::gtk {

// Each control class maps to one view class. The static_cast relies on Class() naming the
// control's real type.
std::unique_ptr<ControlView> ViewFactory::Make(ui::TControl& control) {
  switch (control.Class()) {
    case ui::ControlClass::Panel:
      return std::make_unique<PanelView>(static_cast<ui::TPanel&>(control));
    case ui::ControlClass::Label:
      return std::make_unique<LabelView>(static_cast<ui::TLabel&>(control));
    case ui::ControlClass::Edit:
      return std::make_unique<EditView>(static_cast<ui::TEdit&>(control), host_);
    case ui::ControlClass::RadioButton: {
      // The reference into radio_groups_ creates a nullptr entry the first time a parent is seen.
      // So the first radio button of each parent starts a new GTK group, and later buttons of that
      // parent join it. Buttons of different parents never share a group.
      GtkWidget*& group = radio_groups_[control.Parent()];
      auto view = std::make_unique<RadioView>(static_cast<ui::TRadioButton&>(control), host_,
                                              group, RightToLeft(control));
      // The group member is recorded only after the view exists, because the button widget is made
      // inside the view's constructor.
      if (group == nullptr) group = view->Inner();
      return view;
    }
    case ui::ControlClass::SpinEdit:
      return std::make_unique<SpinView>(static_cast<ui::TSpinEdit&>(control), host_);
    case ui::ControlClass::BitBtn:
      return std::make_unique<ButtonView>(static_cast<ui::TBitBtn&>(control), host_);
    case ui::ControlClass::Memo:
      return std::make_unique<MemoView>(static_cast<ui::TMemo&>(control));
    case ui::ControlClass::Image:
      return std::make_unique<ImageView>(static_cast<ui::TImage&>(control));
    // A form is the top of the tree and gets no view here. It falls through to the throw, as does
    // any class value outside the listed cases.
    case ui::ControlClass::Form:
      break;
  }
  throw std::logic_error("control " + control.Name() + " is a form inside a form");
}

// This is a linear search of the layout by control name, and the first matching entry decides. A
// control that the layout does not name reads left to right.
bool ViewFactory::RightToLeft(const ui::TControl& control) const {
  for (const ui::ControlLayout& entry : layout_.controls) {
    if (entry.name == control.Name()) return entry.right_to_left;
  }
  return false;
}

}  // namespace tombax::gtk

// A window built from its registered layout: every control created with its initial state and
// no event bound, then the layout's handler names bound to the form's published methods.

#include "ui/form.h"

#include <stdexcept>

namespace tombax::ui {
namespace {

// The type key under which the constructor looks up a form's layout; FindLayout throws
// std::out_of_range when nothing is registered under the class name and this type.
constexpr const char* kLayoutType = "FORMDATA";

// The object name of a form is its class name without the leading "T" ("TForm1" -> "Form1").
std::string FormName(const std::string& class_name) {
  // The length check keeps a class name of just "T" as "T" instead of turning it into an empty
  // name.
  if (class_name.size() > 1 && class_name.front() == 'T') return class_name.substr(1);
  return class_name;
}

// Only the name is passed to the new control; the constructor sets every other common property
// afterwards. A Form entry breaks out of the switch and reaches the throw, because a form cannot
// be one of its own controls.
std::unique_ptr<TControl> CreateControl(const ControlLayout& entry) {
  switch (entry.cls) {
    case ControlClass::Panel: return std::make_unique<TPanel>(entry.name);
    case ControlClass::Label: return std::make_unique<TLabel>(entry.name);
    case ControlClass::Edit: return std::make_unique<TEdit>(entry.name);
    case ControlClass::RadioButton: return std::make_unique<TRadioButton>(entry.name);
    case ControlClass::SpinEdit: return std::make_unique<TSpinEdit>(entry.name);
    case ControlClass::BitBtn: return std::make_unique<TBitBtn>(entry.name);
    case ControlClass::Memo: return std::make_unique<TMemo>(entry.name);
    case ControlClass::Image: return std::make_unique<TImage>(entry.name);
    case ControlClass::Form: break;
  }
  throw std::logic_error("layout control " + entry.name + " cannot be a form");
}

// The state of one control that only its own class has.
void LoadClassState(TControl& control, const ControlLayout& entry) {
  // The load methods set state without raising change events. For radio buttons, LoadChecked
  // unchecks the siblings already under the same parent, so when several are checked in one group,
  // the last one in layout order stays checked.
  switch (entry.cls) {
    case ControlClass::Edit:
      static_cast<TEdit&>(control).SetReadOnly(entry.read_only);
      break;
    case ControlClass::RadioButton:
      static_cast<TRadioButton&>(control).LoadChecked(entry.checked);
      break;
    case ControlClass::SpinEdit:
      static_cast<TSpinEdit&>(control).LoadRange(entry.min_value, entry.max_value, entry.value);
      break;
    case ControlClass::Memo: {
      TStrings& lines = static_cast<TMemo&>(control).Lines();
      // An index equal to Count() makes Put append, so the lines keep their layout order; each
      // line sends its own Lines notification.
      for (const std::string& line : entry.lines) lines.Put(lines.Count(), line);
      break;
    }
    default:
      break;
  }
}

[[noreturn]] void FailBinding(const ControlLayout& entry, const std::string& what,
                              const std::string& handler) {
  throw std::logic_error("layout binds the " + what + " event of " + entry.name +
                         " to unknown handler " + handler);
}

}  // namespace

// layout_ refers to the entry held in the registry, not a copy, so Layout() and
// BindEventsAndCreate read that same entry later.
TForm::TForm(const std::string& class_name)
    : TControl(ControlClass::Form, FormName(class_name)),
      layout_(FindLayout(class_name, kLayoutType)) {
  SetBounds(layout_.left, layout_.top, layout_.width, layout_.height);
  SetCaption(layout_.caption);
  SetColor(layout_.color);
  for (const ControlLayout& entry : layout_.controls) {
    // The duplicate check matters because FindComponent returns the first control of a name, so a
    // second one could never be reached or bound.
    for (const auto& existing : controls_) {
      if (existing->Name() == entry.name) {
        throw std::logic_error("layout names control " + entry.name + " twice");
      }
    }
    std::unique_ptr<TControl> control = CreateControl(entry);
    // A named parent must come earlier in the layout, since only controls already pushed can be
    // found. A later, unknown or self-named parent throws std::out_of_range.
    control->SetParent(entry.parent.empty() ? this : &FindComponent(entry.parent));
    control->SetBounds(entry.left, entry.top, entry.width, entry.height);
    control->SetCaption(entry.caption);
    control->SetColor(entry.color);
    control->Font().Set(entry.font.name, entry.font.height, entry.font.bold, entry.font.color);
    control->SetEnabled(entry.enabled);
    control->SetVisible(entry.visible);
    control->SetTabOrder(entry.tab_order);
    // This runs after SetParent so that a radio button's Group sees its siblings when LoadChecked
    // unchecks them.
    LoadClassState(*control, entry);
    controls_.push_back(std::move(control));
  }
}

TControl& TForm::FindComponent(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return *control;
  }
  throw std::out_of_range("form " + Name() + " has no control " + name);
}

void TForm::BindEventsAndCreate() {
  for (const ControlLayout& entry : layout_.controls) {
    // This cannot throw, because the constructor created one control for every layout entry.
    TControl& control = FindComponent(entry.name);
    if (!entry.on_change.empty()) {
      // The handler name is resolved before the control's kind is checked, so an unknown name is
      // reported even on a control that has no change event.
      TNotifyEvent handler = NotifyMethod(entry.on_change);
      if (!handler) FailBinding(entry, "change", entry.on_change);
      if (auto* radio = dynamic_cast<TRadioButton*>(&control)) {
        radio->OnChange = handler;
      } else if (auto* spin = dynamic_cast<TSpinEdit*>(&control)) {
        spin->OnChange = handler;
      } else {
        throw std::logic_error("control " + entry.name + " has no change event");
      }
    }
    if (!entry.on_click.empty()) {
      auto* button = dynamic_cast<TBitBtn*>(&control);
      if (button == nullptr) throw std::logic_error("control " + entry.name + " has no click event");
      button->OnClick = NotifyMethod(entry.on_click);
      if (!button->OnClick) FailBinding(entry, "click", entry.on_click);
    }
    if (!entry.on_key_press.empty()) {
      auto* edit = dynamic_cast<TEdit*>(&control);
      if (edit == nullptr) throw std::logic_error("control " + entry.name + " has no key-press event");
      edit->OnKeyPress = KeyPressMethod(entry.on_key_press);
      if (!edit->OnKeyPress) FailBinding(entry, "key-press", entry.on_key_press);
    }
  }
  // The creation event runs only after every control's events are bound, so values its handler
  // sets on controls already raise their change events.
  if (layout_.on_create.empty()) return;
  const TNotifyEvent on_create = NotifyMethod(layout_.on_create);
  if (!on_create) throw std::logic_error("layout binds the creation event to unknown handler " +
                                         layout_.on_create);
  on_create(this);
}

void TForm::Close() {
  // closed_ is set before the handler runs, so the handler already sees Closed() as true.
  closed_ = true;
  const std::function<void()> handler = OnClose;  // the handler may rebind the event
  if (handler) handler();
}

}  // namespace tombax::ui

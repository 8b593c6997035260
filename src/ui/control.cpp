// The base control: parent and children, bounds, caption, colours, font and the observer that
// mirrors every change.

#include "ui/control.h"

#include <algorithm>

#include "ui/controls.h"

namespace tombax::ui {

void TFont::SetColor(TColor color) {
  // Unchanged values return early, so the observer hears only of real changes.
  if (color == color_) return;
  color_ = color;
  owner_.Notify(Property::Font);
}

// Notifies once for all four fields, even when none changed.
void TFont::Set(const std::string& name, int height, bool bold, TColor color) {
  name_ = name;
  height_ = height;
  bold_ = bold;
  color_ = color;
  owner_.Notify(Property::Font);
}

TControl::TControl(ControlClass cls, std::string name) : class_(cls), name_(std::move(name)) {}

void TControl::SetParent(TControl* parent) {
  // Returning on the same parent keeps the child from being listed twice.
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    // The erase-remove drops every entry of this control from the old parent's list before it
    // joins the new one; a null parent just detaches it.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Property::Bounds);
}

// Keeps left, top and height, so only a width change notifies.
void TControl::SetWidth(int width) { SetBounds(left_, top_, width, height_); }

void TControl::SetCaption(const std::string& caption) {
  // Edit captions go through SetText so its byte limit applies.
  if (class_ == ControlClass::Edit) {
    static_cast<TEdit*>(this)->SetText(caption);  // only a TEdit is of the edit class
    return;
  }
  StoreCaption(caption, Property::Caption);
}

// The Property argument lets a TEdit report Text while other controls report Caption.
void TControl::StoreCaption(const std::string& caption, Property what) {
  if (caption == caption_) return;
  caption_ = caption;
  Notify(what);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(Property::Enabled);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Property::Visible);
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Notify(Property::Color);
}

void TControl::Notify(Property what) {
  // With no observer a change is stored without anyone hearing of it.
  if (observer_ != nullptr) observer_->Changed(*this, what);
}

}  // namespace tombax::ui

#pragma once
// The base of every control of the window layer: name, parent, bounds, caption, colours, font,
// enabled and visible state, and one observer that is told of every change (the GTK backend).

#include <memory>
#include <string>
#include <vector>

#include "ui/colors.h"

namespace tombax::ui {

class TControl;

// What changed on a control; the backend mirrors exactly that property.
enum class Property { Caption, Text, Enabled, Visible, Color, Font, Checked, Value, MaxValue,
                      Bounds, Lines, ReadOnly, Picture };

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void Changed(TControl& control, Property what) = 0;
};

// Font of a control: face, pixel height, weight and colour. Setting the colour notifies the owner.
class TFont {
 public:
  explicit TFont(TControl& owner) : owner_(owner) {}
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const std::string& Name() const { return name_; }
  int Height() const { return height_; }  // character height in pixels; 0: the default font
  bool Bold() const { return bold_; }
  void Set(const std::string& name, int height, bool bold, TColor color);

 private:
  TControl& owner_;
  std::string name_;
  int height_ = 0;
  bool bold_ = false;
  TColor color_ = clBlack;
};

enum class ControlClass { Form, Panel, Label, Edit, RadioButton, SpinEdit, BitBtn, Memo, Image };

class TControl {
 public:
  TControl(ControlClass cls, std::string name);
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  ControlClass Class() const { return class_; }
  const std::string& Name() const { return name_; }

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);  // also enters this control into the parent's children
  const std::vector<TControl*>& Children() const { return children_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  void SetWidth(int width);

  // Caption of labels, buttons and the form; the text of an edit (see TEdit::Text).
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order) { tab_order_ = tab_order; }

  // Repaints the control (the picture control shows its canvas again).
  void Refresh() { Notify(Property::Picture); }

  void SetObserver(ControlObserver* observer) { observer_ = observer; }
  void Notify(Property what);

 protected:
  // Caption storage shared by TEdit's Text.
  void StoreCaption(const std::string& caption, Property what);

 private:
  ControlClass class_;
  std::string name_;
  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  TColor color_ = clDefault;
  TFont font_{*this};
  int tab_order_ = -1;
  ControlObserver* observer_ = nullptr;
};

}  // namespace tombax::ui

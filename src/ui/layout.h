#pragma once
// A window layout as data: the form's own properties and one row per control, with the names of
// the handlers its events are bound to. Layouts are registered by name and type at start-up
// and a form is built from the one registered under its class name.

#include <string>
#include <vector>

#include "ui/colors.h"
#include "ui/control.h"

namespace tombax::ui {

struct FontLayout {
  std::string name;  // empty: the default font
  int height = 0;    // character height in pixels; 0: the default size
  bool bold = false;
  TColor color = clBlack;
};

struct ControlLayout {
  std::string name;
  ControlClass cls = ControlClass::Label;
  std::string parent;  // empty: the window
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string caption;  // caption, or the text of an edit
  int tab_order = -1;   // -1: takes no focus
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  bool read_only = false;
  bool right_to_left = false;
  TColor color = clDefault;
  FontLayout font;
  int min_value = 0;  // spin edit
  int max_value = 0;
  int value = 0;
  std::vector<std::string> lines;  // memo
  std::string on_change;     // handler names, empty: none
  std::string on_click;
  std::string on_key_press;
};

struct FormLayout {
  std::string caption;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  TColor color = clDefault;
  std::string active_control;  // control with the initial keyboard focus
  std::string on_create;       // handler name of the creation event
  std::vector<ControlLayout> controls;
};

// Registers a layout under a name and a type ("TForm1", "FORMDATA").
void RegisterLayout(const std::string& name, const std::string& type, FormLayout layout);
// The layout registered under name and type; throws std::out_of_range when there is none.
const FormLayout& FindLayout(const std::string& name, const std::string& type);

}  // namespace tombax::ui

#pragma once
// The concrete controls of the window layer, headless: all state and event semantics live here,
// the GTK backend only mirrors them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/events.h"

namespace tombax::ui {

class TPanel : public TControl {
 public:
  explicit TPanel(std::string name) : TControl(ControlClass::Panel, std::move(name)) {}
};

class TLabel : public TControl {
 public:
  explicit TLabel(std::string name) : TControl(ControlClass::Label, std::move(name)) {}
};

// One-line text field. Every change of its text by the user (typing, pasting, cutting,
// deleting, dropping) goes through KeyPress, whose handler may swallow the key; SetText, the
// program's own change, raises no event.
// The most bytes of text an edit holds, as GTK's one-line entry does (its buffer holds 65535
// bytes with the terminating zero): a longer text, whoever sets it, is cut after the last whole
// character that fits, so the field's text is always what the entry shows.
constexpr std::size_t kEditTextLimit = 65534;

class TEdit : public TControl {
 public:
  explicit TEdit(std::string name) : TControl(ControlClass::Edit, std::move(name)) {}

  const std::string& Text() const { return Caption(); }
  // Sets the text, cut to kEditTextLimit bytes; raises no key-press event.
  void SetText(const std::string& text);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);

  TKeyPressEvent OnKeyPress;

  // Raises OnKeyPress with the key; returns the key as the handler left it (0: swallowed).
  char KeyPress(char key);
  // A user typing one key at the end of the text, as ReplaceText at the end: Backspace removes
  // the last character; Backspace on an empty text and Enter only raise OnKeyPress. Returns
  // whether the key reached the text (a passed Enter reaches an enabled, writable field).
  bool TypeKey(char key);
  // A user replacing the `count` characters from character `start` (both limited to the text)
  // by the UTF-8 text `inserted`: typed over a selection, pasted or dropped, or nothing for a
  // deletion. The handler hears of it as of typed keys: every inserted character is offered to
  // OnKeyPress, printable ASCII as itself and any other as kKeySubstitute; a deletion (some
  // characters, nothing inserted) is offered as Backspace. A character enters as itself when
  // the handler left its key unchanged, as the handler's key when that is another printable
  // ASCII character, and not at all otherwise; a deletion happens when the handler left the
  // Backspace. The range is then replaced by what entered, unless nothing got through (the
  // text, range included, stays as it was) or the field is disabled or read-only; what entered
  // is cut after the last whole character that keeps the text within kEditTextLimit bytes.
  // Returns how many characters were inserted, or nothing when the text stayed as it was.
  std::optional<int> ReplaceText(int start, int count, const std::string& inserted);

 private:
  bool Editable() const { return Enabled() && !read_only_; }

  bool read_only_ = false;
};

// Radio buttons are grouped by parent: the buttons of one parent exclude each other.
// SetChecked(true) makes the button its group's checked one; the change events of every button
// whose state changed are raised before it returns, with all new states already in place.
// Assigning the state a button already has raises nothing.
class TRadioButton : public TControl {
 public:
  explicit TRadioButton(std::string name) : TControl(ControlClass::RadioButton, std::move(name)) {}

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  // Sets the state without events (used while a form is built from its layout).
  void LoadChecked(bool checked);

  TNotifyEvent OnChange;

 private:
  std::vector<TRadioButton*> Group();
  bool checked_ = false;
};

// Integer field limited to MinValue..MaxValue. OnChange fires whenever the value shown changes,
// whether the user or the code changed it, and never otherwise.
class TSpinEdit : public TControl {
 public:
  explicit TSpinEdit(std::string name) : TControl(ControlClass::SpinEdit, std::move(name)) {}

  int Value() const { return value_; }
  void SetValue(int value);
  int MinValue() const { return min_value_; }
  int MaxValue() const { return max_value_; }
  void SetMaxValue(int max_value);
  // Sets limits and value without events (used while a form is built from its layout).
  void LoadRange(int min_value, int max_value, int value);

  TNotifyEvent OnChange;

 private:
  void ShowValue(int value);
  int value_ = 0;
  int min_value_ = 0;
  int max_value_ = 100;
};

// Push button with a caption (the "&" marks the accelerator letter), colour and font.
class TBitBtn : public TControl {
 public:
  explicit TBitBtn(std::string name) : TControl(ControlClass::BitBtn, std::move(name)) {}

  TNotifyEvent OnClick;
  // A click by the user: raises OnClick when the button is enabled and visible.
  void Click();
};

// The memo's line list.
class TStrings {
 public:
  explicit TStrings(TControl& owner) : owner_(owner) {}
  void Clear();
  // Assigns line index; an index at or past the end appends the text as a new last line.
  void Put(int index, const std::string& text);
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& All() const { return lines_; }

 private:
  TControl& owner_;
  std::vector<std::string> lines_;
};

class TMemo : public TControl {
 public:
  explicit TMemo(std::string name) : TControl(ControlClass::Memo, std::move(name)) {}
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }

 private:
  TStrings lines_{*this};
};

// Picture control. Its canvas is created on first use as a bitmap of the control's size;
// every drawing on it notifies the observer so that the window shows it.
class TImage : public TControl {
 public:
  explicit TImage(std::string name) : TControl(ControlClass::Image, std::move(name)) {}
  TCanvas& Canvas();
  bool HasCanvas() const { return canvas_ != nullptr; }

 private:
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace tombax::ui

#pragma once
// An edit: a GtkEntry whose text only the model changes. Every change by the user (keys,
// pasting, cutting, deleting, dropping, the context menu) is handed to the model, whose
// key-press event filters it; the model's text is then shown.

#include <optional>
#include <string>

#include "gtk/control_view.h"
#include "ui/controls.h"

namespace tombax::gtk {

class EditView : public ControlView {
 public:
  EditView(ui::TEdit& edit, ViewHost& host);

  // A key pressed in the field: typed characters, Backspace and Enter go to the model. Returns
  // whether the key is done with; every other key, and an Enter that got through, stays with
  // the widget.
  bool KeyPressed(unsigned keyval);
  // GTK is about to insert text at the position (pasting, dropping, an input method) or to
  // delete the characters from start to end (end -1: to the end of the text). While the user
  // acts, the model makes the change instead and the position moves behind what it inserted;
  // returns whether it did, and so whether the widget's own change is to be stopped.
  bool InsertingText(const std::string& text, int& position);
  bool DeletingText(int start, int end);

 protected:
  void ShowOwn(ui::Property what) override;

 private:
  struct Range {
    int start;
    int count;
  };
  // The selected characters; without a selection the empty range at the cursor.
  Range Selection() const;
  // What a typed character replaces: the selection; in overwrite mode without a selection,
  // the character after the cursor.
  Range TypingRange() const;
  // The user's replacement of the range by the text, made by the model. The cursor and the
  // selection move as the widget's own deletion and insertion would move them. Returns how
  // many characters the model inserted, or nothing when the text stayed as it was.
  std::optional<int> Replace(Range range, const std::string& text);
  // Raises the model's key-press event; returns the key as the handler left it (0 also when
  // the handler failed: its error is shown and the key left out).
  char OfferKey(char key);

  ui::TEdit& edit_;
  ViewHost& host_;
};

}  // namespace tombax::gtk

#pragma once
// The label inside a button or radio button: its caption with the accelerator letter underlined,
// Alt with that letter activating the button.

#include "ui/control.h"

typedef struct _GtkWidget GtkWidget;

namespace tombax::gtk {

// Adds an empty mnemonic label to the button and returns it.
GtkWidget* AddMnemonicLabel(GtkWidget* button);
// Shows the control's caption ("&" marks the accelerator letter) in the label.
void ShowMnemonicCaption(GtkWidget* label, const ui::TControl& control);
// Shows the control's font and font colour in the label.
void ShowLabelFont(GtkWidget* label, const ui::TControl& control);

}  // namespace tombax::gtk

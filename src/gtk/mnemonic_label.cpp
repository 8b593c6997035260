// Mnemonic labels of buttons and radio buttons.

#include "gtk/mnemonic_label.h"

#include <gtk/gtk.h>

#include "gtk/mnemonic.h"
#include "gtk/valid_utf8.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {

// The label starts empty until ShowMnemonicCaption fills it. With the button as its mnemonic
// widget, Alt with the underlined letter activates the button, not the label.
GtkWidget* AddMnemonicLabel(GtkWidget* button) {
  GtkWidget* label = gtk_label_new_with_mnemonic("");
  gtk_label_set_mnemonic_widget(GTK_LABEL(label), button);
  gtk_container_add(GTK_CONTAINER(button), label);
  gtk_widget_show(label);
  return label;
}

void ShowMnemonicCaption(GtkWidget* label, const ui::TControl& control) {
  // ValidUtf8 runs before ToMnemonic, so the marks are added to valid text: "&Save" becomes
  // "_Save", shown as Save with S underlined.
  gtk_label_set_text_with_mnemonic(GTK_LABEL(label), ToMnemonic(ValidUtf8(control.Caption())).c_str());
}

void ShowLabelFont(GtkWidget* label, const ui::TControl& control) {
  ApplyFont(label, control.Font());
  PaintLabelText(label, control.Font().Color());
}

}  // namespace tombax::gtk

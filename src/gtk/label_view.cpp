// The label's text, font and text colour.

#include "gtk/label_view.h"

#include <gtk/gtk.h>

#include "gtk/valid_utf8.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

// Alignment 0,0 puts the text at the top left of the label's box instead of GtkMisc's centred
// default.
GtkWidget* NewLabel() {
  GtkWidget* label = gtk_label_new(nullptr);
  gtk_misc_set_alignment(GTK_MISC(label), 0.0F, 0.0F);
  return label;
}

}  // namespace

LabelView::LabelView(ui::TLabel& label) : ControlView(label, NewLabel()) {}

void LabelView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Caption:
      // The caption passes through ValidUtf8 first, because GTK takes only UTF-8 text.
      gtk_label_set_text(GTK_LABEL(Inner()), ValidUtf8(Control().Caption()).c_str());
      break;
    case ui::Property::Font:
      // The model keeps the text colour inside the font, so a Font change repaints the colour as
      // well.
      ApplyFont(Inner(), Control().Font());
      PaintLabelText(Inner(), Control().Font().Color());
      break;
    default:
      break;
  }
}

}  // namespace tombax::gtk

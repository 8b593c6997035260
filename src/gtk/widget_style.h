#pragma once
// The model's colours and fonts applied to GTK widgets.

#include "ui/colors.h"
#include "ui/control.h"

typedef struct _GtkWidget GtkWidget;

namespace tombax::gtk {

// The colour a control's background shows: its own, or for clDefault its parent's, up to the
// window; clDefault when no control on the way has one.
ui::TColor BackgroundOf(const ui::TControl& control);

// Background of a widget with its own window (panel, window, picture), enabled or not;
// clDefault: the theme's.
void PaintBackground(GtkWidget* widget, ui::TColor color);
// Face of a button in its normal, hovered and pressed states; clDefault: the theme's.
void PaintButtonFace(GtkWidget* button, ui::TColor color);
// Background of a text field (entry, spin field, memo); clDefault: the theme's white.
void PaintTextBase(GtkWidget* widget, ui::TColor color);
// Typeface, pixel height and weight of the control's font; face "Sans" and kDefaultFontPixels
// where the font leaves them open.
void ApplyFont(GtkWidget* widget, const ui::TFont& font);
// Colour of a label's text, also while hovered or pressed (inside a button).
void PaintLabelText(GtkWidget* label, ui::TColor color);
// Colour of the text typed in a text field.
void PaintFieldText(GtkWidget* widget, ui::TColor color);
// Shows a text field's background colour or font when `what` is one of them; nothing otherwise.
void ShowTextFieldLook(GtkWidget* field, const ui::TControl& control, ui::Property what);

// Height of the default font: 11 pixels (8 points on a 96 dpi screen) fits the layout's
// 14-pixel labels, 17-pixel radio buttons and 21-pixel edit fields.
constexpr int kDefaultFontPixels = 11;

}  // namespace tombax::gtk

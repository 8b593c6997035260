// Model colours ($BBGGRR) and fonts applied to GTK widgets through their style overrides.

#include "gtk/widget_style.h"

#include <gtk/gtk.h>

#include <initializer_list>

namespace tombax::gtk {
namespace {

constexpr const char* kDefaultFace = "Sans";
// Multiplying by 257 repeats the byte in both halves of the channel, for example 0x80 * 257 =
// 0x8080.
constexpr guint16 kByteToGdk = 257;  // 0xFF * 257 = 0xFFFF: GDK's 16-bit colour channels

GdkColor ToGdkColor(ui::TColor color) {
  GdkColor gdk_color{};
  gdk_color.red = static_cast<guint16>(ui::RedOf(color) * kByteToGdk);
  gdk_color.green = static_cast<guint16>(ui::GreenOf(color) * kByteToGdk);
  gdk_color.blue = static_cast<guint16>(ui::BlueOf(color) * kByteToGdk);
  return gdk_color;
}

using ModifyColor = void (*)(GtkWidget*, GtkStateType, const GdkColor*);

// Sets the colour for each state, or gives the states back to the theme for clDefault.
void Modify(ModifyColor modify, GtkWidget* widget, ui::TColor color,
            std::initializer_list<GtkStateType> states) {
  // The colour is converted even for clDefault, where it goes unused. Passing nullptr to a
  // gtk_widget_modify_* function removes that state's override.
  const GdkColor gdk_color = ToGdkColor(color);
  for (GtkStateType state : states) {
    modify(widget, state, color == ui::clDefault ? nullptr : &gdk_color);
  }
}

}  // namespace

ui::TColor BackgroundOf(const ui::TControl& control) {
  const ui::TControl* current = &control;
  // The loop climbs while the colour is clDefault. It stops at the first control with a colour of
  // its own, or at the root, whose colour is returned even if it is clDefault.
  while (current->Color() == ui::clDefault && current->Parent() != nullptr) {
    current = current->Parent();
  }
  return current->Color();
}

// Only the normal and insensitive states are set; the other states keep the theme's colours.
void PaintBackground(GtkWidget* widget, ui::TColor color) {
  // A disabled panel keeps its colour; only its controls look disabled.
  Modify(gtk_widget_modify_bg, widget, color, {GTK_STATE_NORMAL, GTK_STATE_INSENSITIVE});
}

// The insensitive state is not in the list, so a disabled button keeps the theme's disabled face.
void PaintButtonFace(GtkWidget* button, ui::TColor color) {
  Modify(gtk_widget_modify_bg, button, color,
         {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE});
}

// Base is GTK's colour behind editable text, separate from the bg colour of windows.
void PaintTextBase(GtkWidget* widget, ui::TColor color) {
  Modify(gtk_widget_modify_base, widget, color, {GTK_STATE_NORMAL});
}

void ApplyFont(GtkWidget* widget, const ui::TFont& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description,
                                    font.Name().empty() ? kDefaultFace : font.Name().c_str());
  // A height of zero or below falls back to kDefaultFontPixels. The size is absolute, in pixels
  // times PANGO_SCALE: 13 pixels gives 13 * 1024 = 13312.
  const int pixels = font.Height() > 0 ? font.Height() : kDefaultFontPixels;
  pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
  pango_font_description_set_weight(description,
                                    font.Bold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // gtk_widget_modify_font keeps its own copy, so the description is freed right after.
  gtk_widget_modify_font(widget, description);
  pango_font_description_free(description);
}

void PaintLabelText(GtkWidget* label, ui::TColor color) {
  Modify(gtk_widget_modify_fg, label, color,
         {GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE});
}

// Text is GTK's colour for editable text, the partner of the base colour set by PaintTextBase.
void PaintFieldText(GtkWidget* widget, ui::TColor color) {
  Modify(gtk_widget_modify_text, widget, color, {GTK_STATE_NORMAL});
}

// Every property other than Color and Font is ignored, so views can pass any property through.
void ShowTextFieldLook(GtkWidget* field, const ui::TControl& control, ui::Property what) {
  switch (what) {
    case ui::Property::Color:
      PaintTextBase(field, control.Color());
      break;
    case ui::Property::Font:
      ApplyFont(field, control.Font());
      PaintFieldText(field, control.Font().Color());
      break;
    default:
      break;
  }
}

}  // namespace tombax::gtk

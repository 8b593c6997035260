// The panel's widgets and its raised bevel: a light line along the top and left edges and a
// shadow line along the bottom and right edges, one pixel wide, drawn over the background.

#include "gtk/panel_view.h"

#include <gtk/gtk.h>

#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

constexpr double kHighlight = 1.0;     // white
constexpr double kShadow = 160 / 255.0;  // grey $A0A0A0

gboolean PaintBevel(GtkWidget* box, GdkEventExpose* event, gpointer) {
  GdkWindow* window = gtk_widget_get_window(box);
  if (event->window != window) return FALSE;
  GtkAllocation area;
  gtk_widget_get_allocation(box, &area);
  cairo_t* cr = gdk_cairo_create(window);
  cairo_set_line_width(cr, 1.0);
  // Lines through pixel centres (+0.5) cover exactly one row or column of pixels.
  const double right = area.width - 0.5;
  const double bottom = area.height - 0.5;
  cairo_set_source_rgb(cr, kHighlight, kHighlight, kHighlight);
  cairo_move_to(cr, 0.5, bottom);
  cairo_line_to(cr, 0.5, 0.5);
  cairo_line_to(cr, right, 0.5);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, kShadow, kShadow, kShadow);
  cairo_move_to(cr, right, 0.5);
  cairo_line_to(cr, right, bottom);
  cairo_line_to(cr, 0.5, bottom);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return FALSE;
}

}  // namespace

PanelView::PanelView(ui::TPanel& panel) : PanelView(panel, gtk_event_box_new(), gtk_fixed_new()) {}

PanelView::PanelView(ui::TPanel& panel, GtkWidget* box, GtkWidget* fixed)
    : ControlView(panel, box), fixed_(fixed) {
  gtk_container_add(GTK_CONTAINER(box), fixed_);
  gtk_widget_show(fixed_);
  g_signal_connect_after(box, "expose-event", G_CALLBACK(PaintBevel), nullptr);
}

void PanelView::ShowOwn(ui::Property what) {
  if (what == ui::Property::Color) PaintBackground(Outer(), BackgroundOf(Control()));
}

}  // namespace tombax::gtk

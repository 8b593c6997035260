// The picture's drawing area: the canvas surface painted at the top left; where the control is
// larger than its canvas, or has none yet, the parent's colour shows.

#include "gtk/image_view.h"

#include <gtk/gtk.h>

#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

gboolean PaintCanvas(GtkWidget* area, GdkEventExpose* event, gpointer image) {
  auto* control = static_cast<ui::TImage*>(image);
  if (!control->HasCanvas()) return FALSE;
  cairo_t* cr = gdk_cairo_create(gtk_widget_get_window(area));
  gdk_cairo_region(cr, event->region);
  cairo_clip(cr);
  cairo_set_source_surface(cr, control->Canvas().Surface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return TRUE;
}

}  // namespace

ImageView::ImageView(ui::TImage& image) : ControlView(image, gtk_drawing_area_new()) {
  g_signal_connect(Inner(), "expose-event", G_CALLBACK(PaintCanvas), &image);
}

void ImageView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Picture: gtk_widget_queue_draw(Inner()); break;
    case ui::Property::Color: PaintBackground(Inner(), BackgroundOf(Control())); break;
    default: break;
  }
}

}  // namespace tombax::gtk

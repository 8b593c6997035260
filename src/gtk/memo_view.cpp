// The memo's widgets, lines, colours and font. Its text view has windows of its own, which are
// put below their siblings whenever it is shown, so that buttons overlapping it stay above.

#include "gtk/memo_view.h"

#include <gtk/gtk.h>

#include <string>

#include "gtk/valid_utf8.h"
#include "gtk/widget_style.h"

namespace tombax::gtk {
namespace {

GtkWidget* NewFrame() {
  GtkWidget* frame = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(frame), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(frame), GTK_SHADOW_IN);
  return frame;
}

GtkWidget* NewTextView() {
  GtkWidget* text_view = gtk_text_view_new();
  gtk_text_view_set_editable(GTK_TEXT_VIEW(text_view), FALSE);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(text_view), FALSE);
  return text_view;
}

void LowerWindow(GtkWidget* widget, gpointer) { gdk_window_lower(gtk_widget_get_window(widget)); }

std::string JoinLines(const ui::TStrings& lines) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace

MemoView::MemoView(ui::TMemo& memo) : MemoView(memo, NewFrame(), NewTextView()) {}

MemoView::MemoView(ui::TMemo& memo, GtkWidget* frame, GtkWidget* text_view)
    : ControlView(memo, frame, text_view), memo_(memo) {
  gtk_container_add(GTK_CONTAINER(frame), text_view);
  g_signal_connect_after(text_view, "map", G_CALLBACK(LowerWindow), nullptr);
}

void MemoView::ShowOwn(ui::Property what) {
  switch (what) {
    case ui::Property::Lines: {
      const std::string text = ValidUtf8(JoinLines(memo_.Lines()));
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(Inner())), text.c_str(),
                               static_cast<gint>(text.size()));
      break;
    }
    default:
      ShowTextFieldLook(Inner(), memo_, what);
      break;
  }
}

}  // namespace tombax::gtk

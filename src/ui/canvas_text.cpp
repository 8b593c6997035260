// Text on the canvas: the default font ("Sans" at 12 pixels, black), top-left corner at the
// point given, with no background.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

#include "ui/canvas.h"
#include "ui/canvas_cairo.h"

namespace tombax::ui {
namespace {

constexpr const char* kDefaultFace = "Sans";
constexpr int kDefaultPixelHeight = 12;

struct FontDescriptionDeleter {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
struct GObjectDeleter {
  void operator()(void* object) const { g_object_unref(object); }
};
struct GStringDeleter {
  void operator()(gchar* text) const { g_free(text); }
};

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
  // Only the glyphs are painted (the brush plays no part); they may be anti-aliased, since
  // the crisp context's setting applies to shapes only. Bytes that are not UTF-8 show as
  // replacement characters instead of upsetting the layout.
  detail::CrispContext context(surface_);
  cairo_t* cr = context.get();
  std::unique_ptr<gchar, GStringDeleter> valid(
      g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  std::unique_ptr<PangoLayout, GObjectDeleter> layout(pango_cairo_create_layout(cr));
  std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> font(
      pango_font_description_from_string(kDefaultFace));
  pango_font_description_set_absolute_size(font.get(), kDefaultPixelHeight * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), valid.get(), -1);
  detail::SetSourceColor(cr, clBlack);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout.get());
  layout.reset();
  Changed();
}

}  // namespace tombax::ui

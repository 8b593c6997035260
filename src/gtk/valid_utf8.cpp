// Replacement of invalid UTF-8 before a text reaches a widget.

#include "gtk/valid_utf8.h"

#include <glib.h>

#include <memory>

namespace tombax::gtk {

std::string ValidUtf8(const std::string& text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
  const std::unique_ptr<gchar, decltype(&g_free)> valid(
      g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), &g_free);
  return valid.get();
}

}  // namespace tombax::gtk

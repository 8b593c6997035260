// Caption to GTK mnemonic text: "&" marks the accelerator letter, "_" is GTK's mark.

#include "gtk/mnemonic.h"

namespace tombax::gtk {

std::string ToMnemonic(const std::string& caption) {
  std::string text;
  text.reserve(caption.size() + 2);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    const bool marks_next = c == '&' && i + 1 < caption.size();
    const char shown = marks_next ? caption[++i] : c;
    if (shown == '_') {
      text += "__";  // an underscore cannot be an accelerator: shown as it is
    } else if (marks_next && shown != '&') {
      text += '_';
      text += shown;
    } else {
      text += shown;  // "&&", a lone trailing "&", or any other character
    }
  }
  return text;
}

}  // namespace tombax::gtk

// The registry of window layouts, keyed by name and type.

#include "ui/layout.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace tombax::ui {
namespace {

using LayoutKey = std::pair<std::string, std::string>;

// Built on first use, so that layouts registered during static initialisation of other
// units find it ready.
std::map<LayoutKey, FormLayout>& Registry() {
  static std::map<LayoutKey, FormLayout> registry;
  return registry;
}

}  // namespace

void RegisterLayout(const std::string& name, const std::string& type, FormLayout layout) {
  Registry()[LayoutKey{name, type}] = std::move(layout);
}

const FormLayout& FindLayout(const std::string& name, const std::string& type) {
  const auto found = Registry().find(LayoutKey{name, type});
  if (found == Registry().end()) {
    throw std::out_of_range("no window layout registered as " + name + " / " + type);
  }
  return found->second;
}

}  // namespace tombax::ui

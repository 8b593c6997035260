// Window lookup by title (_NET_WM_NAME, else WM_NAME), pixel grabs, XTest clicks and keys.

#include "x_window.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace tombax::e2e {
namespace {

// Shared pause between the polls of WaitForWindow and WaitUntilStill.
constexpr std::chrono::milliseconds kPollInterval{50};
// Long enough for the program to paint after its window is mapped, even on a loaded machine.
constexpr std::chrono::milliseconds kStillTime{300};

// The channel of a pixel value selected by the visual's mask, as 0..255.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // A visual with no bits for this channel yields 0 instead of the shift loop below never ending.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1UL) == 0) ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255UL / max);
}

// Windows may vanish while the tree is walked; the default handler would end the test.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::vector<std::uint32_t> WindowPixels::Region(int left, int top, int region_width,
                                                int region_height) const {
  // Checked up front because At() only guards the vector's end: an x past the width would silently
  // read the start of the next row.
  if (left < 0 || top < 0 || left + region_width > width || top + region_height > height) {
    throw std::out_of_range("region outside the window's pixels");
  }
  std::vector<std::uint32_t> region;
  for (int y = top; y < top + region_height; ++y) {
    for (int x = left; x < left + region_width; ++x) region.push_back(At(x, y));
  }
  return region;
}

double WindowPixels::ShareOf(std::uint32_t colour, int left, int top, int region_width,
                             int region_height) const {
  const std::vector<std::uint32_t> region = Region(left, top, region_width, region_height);
  // A zero-width or zero-height rectangle gives no pixels; returning 0.0 avoids dividing by zero.
  if (region.empty()) return 0.0;
  const auto matching = std::count(region.begin(), region.end(), colour);
  return static_cast<double>(matching) / static_cast<double>(region.size());
}

XConnection::XConnection(const std::string& display_name)
    : display_(XOpenDisplay(display_name.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot connect to X display " + display_name);
  // Xlib keeps one error handler per process, so X errors on every connection are ignored from
  // here on; failures then show only as return values such as XQueryTree's 0 or XGetImage's null.
  XSetErrorHandler(IgnoreXError);
}

XConnection::~XConnection() { XCloseDisplay(display_); }

std::optional<Window> XConnection::WaitForWindow(const std::string& title,
                                                 std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // The tree is searched before the deadline is checked, so a zero timeout still makes one
    // lookup, which the design test uses to see whether the error dialog is gone.
    if (auto window = FindShown(DefaultRootWindow(display_), title)) return window;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::optional<Window> XConnection::FindShown(Window under, const std::string& title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display_, under, &root, &parent, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  // Depth-first in XQueryTree's bottom-to-top stacking order: the first viewable child with the
  // exact title wins, and every other child, shown or not, is searched in turn, which reaches
  // client windows nested inside frames.
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
        attributes.map_state == IsViewable && TitleOf(children[i]) == title) {
      found = children[i];
    } else {
      found = FindShown(children[i], title);
    }
  }
  // Freed only after the loop, since children[i] is still read during the recursion.
  if (children != nullptr) XFree(children);
  return found;
}

std::string XConnection::TitleOf(Window window) {
  const Atom net_wm_name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8_string = XInternAtom(display_, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::string title;
  // Asks for UTF8_STRING data of up to 1024 32-bit units; with format 8 required, items is the
  // title's length in bytes.
  if (XGetWindowProperty(display_, window, net_wm_name, 0, 1024, False, utf8_string, &type,
                         &format, &items, &left, &data) == Success &&
      data != nullptr && type == utf8_string && format == 8) {
    title.assign(reinterpret_cast<const char*>(data), items);
  } else {
    char* name = nullptr;
    // WM_NAME is the fallback when _NET_WM_NAME is missing or of another type; a window with
    // neither has an empty title, which matches only an empty search text.
    if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  // Data may be set even when the type did not match, so it is freed after either branch.
  if (data != nullptr) XFree(data);
  return title;
}

void XConnection::Size(Window window, int& width, int& height) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window, &attributes);
  width = attributes.width;
  height = attributes.height;
}

WindowPixels XConnection::Grab(Window window) {
  WindowPixels pixels;
  // The size is read before the image; if the window shrinks in between, XGetImage fails with its
  // error ignored, and the null result becomes the exception that WaitUntilStill catches.
  Size(window, pixels.width, pixels.height);
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(pixels.width),
                            static_cast<unsigned>(pixels.height), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("XGetImage failed");
  pixels.rgb.reserve(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const unsigned long value = XGetPixel(image, x, y);
      // Each channel is rescaled through the image's masks, so the values are 0xRRGGBB whatever
      // pixel layout the server uses.
      pixels.rgb.push_back(Channel(value, image->red_mask) << 16 |
                           Channel(value, image->green_mask) << 8 |
                           Channel(value, image->blue_mask));
    }
  }
  XDestroyImage(image);
  return pixels;
}

void XConnection::WaitUntilStill(Window window, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::vector<std::uint32_t> last;
  auto still_since = std::chrono::steady_clock::now();
  // Returns once grabs have stayed identical for kStillTime; on timeout it returns just the same,
  // leaving the callers' later pixel checks to fail.
  while (std::chrono::steady_clock::now() < deadline) {
    std::vector<std::uint32_t> next;
    try {
      next = Grab(window).rgb;
    } catch (const std::runtime_error&) {
      // The window changed its size between measuring and reading it: not still yet.
    }
    const auto now = std::chrono::steady_clock::now();
    // A failed grab leaves next empty, which counts as a change and restarts the still period, as
    // does the first grab against the empty last.
    if (next.empty() || next != last) {
      last = std::move(next);
      still_since = now;
    } else if (now - still_since >= kStillTime) {
      return;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

// Press and release go to the same point with no pause; each step syncs, so the server gets them
// in order.
void XConnection::Click(Window window, int x, int y, unsigned button) {
  MovePointer(window, x, y);
  SetButton(button, true);
  SetButton(button, false);
}

void XConnection::MovePointer(Window window, int x, int y) {
  int root_x = 0;
  int root_y = 0;
  Window child = 0;
  // XTest motion takes root-window coordinates, so the client point is translated first: a client
  // origin at root (100, 50) turns (10, 20) into (110, 70).
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &root_x, &root_y,
                        &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), root_x, root_y, CurrentTime);
  Sync();
}

void XConnection::SetButton(unsigned button, bool pressed) {
  XTestFakeButtonEvent(display_, button, pressed ? True : False, CurrentTime);
  Sync();
}

KeyCode XConnection::KeycodeFor(KeySym symbol) {
  // A key that already has the symbol in its map is used as it is.
  if (const KeyCode key = XKeysymToKeycode(display_, symbol); key != 0) return key;
  int min_code = 0;
  int max_code = 0;
  XDisplayKeycodes(display_, &min_code, &max_code);
  int per_code = 0;
  KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(min_code),
                                    max_code - min_code + 1, &per_code);
  KeyCode spare = 0;
  // Scans down from the highest keycode and takes the first whose symbols are all NoSymbol.
  for (int code = max_code; code >= min_code && spare == 0; --code) {
    const KeySym* symbols = map + (code - min_code) * per_code;
    if (std::all_of(symbols, symbols + per_code, [](KeySym each) { return each == NoSymbol; })) {
      spare = static_cast<KeyCode>(code);
    }
  }
  XFree(map);
  if (spare == 0) throw std::runtime_error("no spare key for the key symbol " + std::to_string(symbol));
  KeySym symbols[] = {symbol};
  // The spare code gets the symbol as its only entry, so pressing it unshifted types it; the new
  // mapping stays in place afterwards.
  XChangeKeyboardMapping(display_, spare, 1, symbols, 1);
  Sync();
  return spare;
}

void XConnection::TypeKey(KeySym symbol, KeySym held) {
  const KeyCode key = KeycodeFor(symbol);
  // Shift is needed only when the unshifted level lacks the symbol and the shifted level has it,
  // e.g. XK_A found on the key whose level 0 is a.
  const bool shifted = XkbKeycodeToKeysym(display_, key, 0, 0) != symbol &&
                       XkbKeycodeToKeysym(display_, key, 0, 1) == symbol;
  std::vector<KeyCode> modifiers;
  if (held != NoSymbol) modifiers.push_back(KeycodeFor(held));
  if (shifted) modifiers.push_back(XKeysymToKeycode(display_, XK_Shift_L));
  // The held key, then Shift, are pressed before the key and released after it, in the same order.
  for (const KeyCode modifier : modifiers) XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, False, CurrentTime);
  for (const KeyCode modifier : modifiers) XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
  Sync();
}

// False keeps queued events; the call returns once the server has processed every request sent so
// far.
void XConnection::Sync() { XSync(display_, False); }

}  // namespace tombax::e2e

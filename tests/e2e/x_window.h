#pragma once
// What a test sees of a program's window on an X display: found by its title, its size and
// pixels, and mouse clicks and key presses sent into it through the XTest extension.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tombax::e2e {

// A window's pixels as 0xRRGGBB values, row by row.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t At(int x, int y) const {
    return rgb.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x));
  }
  // The pixels of the rectangle, row by row; throws std::out_of_range when it reaches outside.
  std::vector<std::uint32_t> Region(int left, int top, int region_width, int region_height) const;
  // The fraction (0 to 1) of the rectangle's pixels that have the colour.
  double ShareOf(std::uint32_t colour, int left, int top, int region_width, int region_height) const;
};

class XConnection {
 public:
  // Connects to the display; throws std::runtime_error when it cannot.
  explicit XConnection(const std::string& display_name);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  // Waits (bounded) for a shown window whose title is exactly the text.
  std::optional<Window> WaitForWindow(const std::string& title, std::chrono::milliseconds timeout);
  // Client size of the window.
  void Size(Window window, int& width, int& height);
  WindowPixels Grab(Window window);
  // Waits (bounded) until the window's pixels have stayed the same for kStillTime: it is painted.
  void WaitUntilStill(Window window, std::chrono::milliseconds timeout);
  // A click of the button (Button1 left, Button2 middle) at (x, y) of the window's client area.
  void Click(Window window, int x, int y, unsigned button = Button1);
  // The parts of a click, for dragging: the pointer moved to (x, y) of the window's client
  // area, and the button pressed or released there.
  void MovePointer(Window window, int x, int y);
  void SetButton(unsigned button, bool pressed);
  // Presses and releases the key that types the key symbol, with Shift held when the keyboard
  // map has the symbol on the shifted level and with the key `held` (Control_L, ...) when one
  // is given. A symbol that no key types (ö, € on a US keyboard) is first put on a spare
  // keycode, as a keyboard layout with that key has it; throws std::runtime_error when there
  // is none. Keys go to the focus window: with no window manager, the window under the pointer.
  void TypeKey(KeySym symbol, KeySym held = NoSymbol);
  // Returns once the server has handled every click and key sent so far, so that the program
  // has been sent their events.
  void Sync();

 private:
  std::optional<Window> FindShown(Window under, const std::string& title);
  // The keycode that types the symbol; a spare one is given it when no key does.
  KeyCode KeycodeFor(KeySym symbol);
  std::string TitleOf(Window window);

  Display* display_;
};

}  // namespace tombax::e2e

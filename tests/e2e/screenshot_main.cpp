// tombax_screenshot PROGRAM OUTPUT.png: starts the program on an Xvfb server of its own, presses
// Check and START for the initial values and saves the main window, showing the designed
// schematic with its element values, as a PNG picture.

#include <chrono>
#include <exception>
#include <iostream>

#include "png_file.h"
#include "tombax_session.h"

namespace {

constexpr std::chrono::milliseconds kPaintTimeout{5000};

// Middles of Check and START in the window.
constexpr int kCheckX = 176 + 68 / 2;
constexpr int kStartX = 363 + 54 / 2;
constexpr int kButtonsY = 376 + 25 / 2;

void ClickAndWait(tombax::e2e::TombaxSession& session, int x, int y) {
  session.X().Click(session.MainWindow(), x, y);
  session.X().Sync();
  session.X().WaitUntilStill(session.MainWindow(), kPaintTimeout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " PROGRAM OUTPUT.png\n";
    return 2;
  }
  try {
    tombax::e2e::TombaxSession session(argv[1]);
    ClickAndWait(session, kCheckX, kButtonsY);
    ClickAndWait(session, kStartX, kButtonsY);
    tombax::e2e::SavePng(session.X().Grab(session.MainWindow()), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

// tombax_screenshot PROGRAM OUTPUT.png: starts the program on an Xvfb server of its own and saves
// its main window, as first shown, as a PNG picture.

#include <exception>
#include <iostream>

#include "png_file.h"
#include "tombax_session.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " PROGRAM OUTPUT.png\n";
    return 2;
  }
  try {
    tombax::e2e::TombaxSession session(argv[1]);
    tombax::e2e::SavePng(session.X().Grab(session.MainWindow()), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

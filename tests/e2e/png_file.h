#pragma once
// Window pixels written as a PNG file, for a person to look at.

#include <string>

#include "x_window.h"

namespace tombax::e2e {

// Throws std::runtime_error when the file cannot be written.
void SavePng(const WindowPixels& pixels, const std::string& path);

}  // namespace tombax::e2e

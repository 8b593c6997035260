#pragma once
// Saving the picture area as a numbered PNG file in the working directory.

#include <string>

#include "ui/bitmap.h"

namespace tombax::designer {

// Writes the bitmap as the PNG file name + ".png", creating or replacing it; a write error
// passes to the caller.
void Uloz_PNG(const ui::TBitmap& bitmap, const std::string& name);

}  // namespace tombax::designer

#pragma once
// Off-screen pictures: a bitmap with its own canvas, and a PNG picture that takes a copy of a
// bitmap and writes it to a file.

#include <memory>
#include <string>

#include "ui/canvas.h"

namespace tombax::ui {

// A picture of its own size with a canvas to draw on; a new bitmap is empty (0 by 0).
// Changing the size keeps the pixels that still fit, the rest is white. A reference to the
// canvas stays valid until the next size change.
class TBitmap {
 public:
  TBitmap();
  int Width() const { return canvas_->Width(); }
  int Height() const { return canvas_->Height(); }
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void SetSize(int width, int height);
  TCanvas& Canvas() { return *canvas_; }
  const TCanvas& Canvas() const { return *canvas_; }

 private:
  std::unique_ptr<TCanvas> canvas_;
};

// A PNG picture: holds a copy of the image assigned to it and encodes it on saving.
class TPortableNetworkGraphic {
 public:
  TPortableNetworkGraphic();
  // Takes a copy of the bitmap's pixels and size.
  void Assign(const TBitmap& bitmap);
  int Width() const { return image_.Width(); }
  int Height() const { return image_.Height(); }
  // Writes the image as a PNG file, creating or overwriting it; throws std::runtime_error
  // naming the file when it cannot be written (an empty picture cannot be written either).
  void SaveToFile(const std::string& path) const;

 private:
  TBitmap image_;
};

}  // namespace tombax::ui

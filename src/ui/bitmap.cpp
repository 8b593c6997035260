// Off-screen bitmaps and PNG pictures.

#include "ui/bitmap.h"

#include <algorithm>

namespace tombax::ui {

// The bitmap starts with a 0 by 0 canvas, so canvas_ is never null and Width and Height read 0.
TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(0, 0)) {}

void TBitmap::SetSize(int width, int height) {
  // An unchanged size returns early, so references to the canvas stay valid.
  if (width == Width() && height == Height()) return;
  auto resized = std::make_unique<TCanvas>(width, height);
  // The overlap of the old and new sizes is copied at scale 1. For example, resizing 100x50 to
  // 60x80 keeps the top-left 60x50 block, and the rest is the new canvas's white.
  const TRect kept{0, 0, std::min(Width(), resized->Width()), std::min(Height(), resized->Height())};
  resized->CopyRect(kept, *canvas_, kept);
  canvas_ = std::move(resized);
}

TPortableNetworkGraphic::TPortableNetworkGraphic() = default;

void TPortableNetworkGraphic::Assign(const TBitmap& bitmap) {
  // SetSize comes first, so the copy below covers the whole image whether or not its size changed.
  image_.SetSize(bitmap.Width(), bitmap.Height());
  const TRect whole{0, 0, bitmap.Width(), bitmap.Height()};
  image_.Canvas().CopyRect(whole, bitmap.Canvas(), whole);
}

void TPortableNetworkGraphic::SaveToFile(const std::string& path) const {
  image_.Canvas().SaveToPng(path);
}

}  // namespace tombax::ui

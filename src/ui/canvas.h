#pragma once
// A raster canvas on a Cairo image surface, drawn the way a classic raster canvas draws:
// lines and shape outlines are crisp (no anti-aliasing) and land on the exact pixels given,
// texts are placed by their top-left corner without any background fill.

#include <functional>
#include <string>

#include "ui/colors.h"

typedef struct _cairo_surface cairo_surface_t;

namespace tombax::ui {

enum class TPenStyle { psSolid, psDash, psDot, psClear };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

class TCanvas {
 public:
  // A new canvas of the given size, filled white.
  TCanvas(int width, int height);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  TPen Pen;
  TBrush Brush;

  // Straight line from the first point towards the second in the pen's colour and width; like a
  // classic raster canvas the last point itself is not drawn.
  void Line(int x1, int y1, int x2, int y2);
  // Box between two opposite corners given in either order, covering pixels from the smaller
  // coordinate up to (not including) the larger: filled with the brush, outlined with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Ellipse inscribed in the box, filled with the brush and outlined with the pen.
  void Ellipse(int x1, int y1, int x2, int y2);
  // Part of the ellipse inscribed in the box (left, top)-(right, bottom) running counter-clockwise
  // on the screen from the ray towards (sx, sy) to the ray towards (ex, ey), in the pen.
  void Arc(int left, int top, int right, int bottom, int sx, int sy, int ex, int ey);
  // Text with its top-left corner at (x, y) in the default font and colour, no background.
  void TextOut(int x, int y, const std::string& text);
  // Copies the source rectangle of another canvas into the destination rectangle of this one.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& source_rect);

  // Pixel colour at (x, y) as $BBGGRR (tests and pixel checks).
  TColor Pixels(int x, int y) const;
  // Writes the canvas as a PNG file, creating or replacing it; throws std::runtime_error naming
  // the file and the reason when it cannot be written. The picture is written under a temporary
  // name beside the file and renamed only once complete, so a failed save leaves no partial
  // picture behind and an earlier file of that name as it was.
  void SaveToPng(const std::string& path) const;

  cairo_surface_t* Surface() const { return surface_; }
  // Called after every drawing operation (the picture control repaints).
  std::function<void()> OnChange;

 private:
  void Changed();
  int width_;
  int height_;
  cairo_surface_t* surface_;
};

}  // namespace tombax::ui

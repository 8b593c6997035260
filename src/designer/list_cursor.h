#pragma once
// Where the next line of an element-value list goes below a schematic.

namespace tombax::designer {

// Lines go downwards from a start point; the list moves on to a new column, back at the start
// row, once a line would start within 15 pixels of the picture's bottom edge.
class ListCursor {
 public:
  ListCursor(int x, int y, int column_width, int picture_height)
      : x_(x), y_(y), start_y_(y), column_width_(column_width), lowest_y_(picture_height - 15) {}

  int X() const { return x_; }
  int Y() const { return y_; }
  void Down(int pixels) { y_ += pixels; }
  void WrapIfTooLow() {
    if (lowest_y_ < y_) {
      y_ = start_y_;
      x_ += column_width_;
    }
  }

 private:
  int x_;
  int y_;
  int start_y_;
  int column_width_;
  int lowest_y_;
};

}  // namespace tombax::designer

#pragma once
// The active result of START: the op-amp cascade and its element values.

namespace tombax::designer {

// Draws the cascade of the filter type with its stages and lists its element values below it.
void Kresli_Aktivni();

// For every element number from the order down to 1 the element that is not uniform, then the
// uniform one, three lines to a column; then the amplification label.
void Vypis_Akt();

}  // namespace tombax::designer

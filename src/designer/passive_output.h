#pragma once
// The passive result of START: the load resistance field, the LC ladder and its element values.

#include <string>

namespace tombax::designer {

// Writes the load resistance into Edit_Rzat, draws the ladder of the filter type and lists its
// element values below it.
void Kresli_Pasivni();

// Low and high pass: the elements in three columns of three, the source and load labels beside
// the ladder's ends.
void Vypis_DP_HP(const std::string& source_label, const std::string& load_label);
// Band pass and band reject: an L line above a C line per arm, two arms per column, and the
// source resistance field's text in parentheses.
void Vypis_PP();
void Vypis_PZ();

}  // namespace tombax::designer

#pragma once
// Captions with an "&" before the accelerator letter, turned into GTK's mnemonic notation.

#include <string>

namespace tombax::gtk {

// "&x" marks x as the accelerator letter and becomes "_x"; "&&" stands for a literal "&";
// a literal "_" is doubled so that GTK shows it instead of underlining the next letter.
std::string ToMnemonic(const std::string& caption);

}  // namespace tombax::gtk

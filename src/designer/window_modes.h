#pragma once
// The passive and active window modes and the op-amp stage count of an active cascade.

#include <cstdint>

namespace tombax::designer {

// Highest order 6, window 632 wide (the active group in view), uniform-value labels and the
// order refresh.
void Nastav_Aktivni();
// Window 432 wide: the active group lies outside it again.
void Nastav_Pasivni();
// Number of op-amp stages for the order in use (1 for 2-3, 2 for 4-5, 3 for 6) with the extra
// uniform-value fields enabled to match. Any other order changes neither field and gives 1, the
// stage count START keeps for every order outside 4..6.
std::int32_t Urci_Pocet_OZ();

}  // namespace tombax::designer

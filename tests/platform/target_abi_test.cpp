// Checks that the suite runs as the configured target (its pointer width) and that every double
// operation rounds to IEEE double on it, as the numbers the other tests compare rely on.
#include <gtest/gtest.h>

#include <cstddef>
#include <ios>

TEST(TargetAbi, PointerWidthIsTheTargets) {
  constexpr std::size_t target_pointer_bytes = TOMBAX_TARGET_POINTER_BYTES;
  EXPECT_EQ(sizeof(void*), target_pointer_bytes);
}

TEST(TargetAbi, EachDoubleOperationRoundsToDouble) {
  // 1 + 2^-53 is a tie that rounds to 1 in double; adding 2^-53 again leaves 1. Extended (x87)
  // intermediates would keep both halves and give 1 + 2^-52. volatile keeps the compiler from
  // folding the sum at compile time.
  volatile double half_ulp = 0x1p-53;
  const double sum = 1.0 + half_ulp + half_ulp;
  EXPECT_EQ(sum, 1.0) << "sum is " << std::hexfloat << sum;
}

// Captions with "&" accelerators turned into GTK mnemonic texts.

#include "gtk/mnemonic.h"

#include <gtest/gtest.h>

namespace tombax::gtk {
namespace {

TEST(MnemonicTest, AmpersandMarksTheAcceleratorAndUnderscoresStayVisible) {
  struct Case {
    const char* caption;
    const char* mnemonic;
  };
  const Case cases[] = {
      {"pa&ssive", "pa_ssive"},
      {"EN&D", "EN_D"},
      {"kHz", "kHz"},
      {"a&&b", "a&b"},
      {"snake_case", "snake__case"},
      {"&_x", "__x"},
      {"trailing&", "trailing&"},
      {"", ""},
  };
  // Each caption must give its mnemonic: a single & becomes GTK's underscore, && a literal &, a
  // literal _ is doubled, & before _ adds nothing beyond that doubling, and a trailing & stays.
  for (const Case& c : cases) EXPECT_EQ(ToMnemonic(c.caption), c.mnemonic) << c.caption;
}

}  // namespace
}  // namespace tombax::gtk

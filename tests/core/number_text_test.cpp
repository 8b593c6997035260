// Reading field texts as numbers: the accepted grammar, the value and the normalised text.

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "row_name.h"

namespace tombax {
namespace {

struct NumberCase {
  const char* name;
  std::string text;
  double value;
  const char* normalised;
};

// A comma counts as the point, and leading blanks and tabs are skipped but a trailing blank is
// refused. Each accepted text is rewritten with two decimals while the returned value keeps every
// digit, so "2.345678" returns 2.345678 and shows "2.35". Underflow becomes zero, but overflow is
// refused.
const NumberCase NumberCases[] = {
    {"comma as point", "1,5", 1.5, "1.50"},
    {"comma after minus", "-,5", -0.5, "-0.50"},
    {"negative integer", "-20", -20, "-20.00"},
    {"leading blanks", "  7", 7, "7.00"},
    {"leading tab and blank", "\t 7", 7, "7.00"},
    {"trailing blank", "7 ", 0, "???"},
    {"empty", "", 0, "???"},
    {"blanks alone", "   ", 0, "???"},
    {"point alone", ".", 0, "???"},
    {"minus alone", "-", 0, "???"},
    {"leading point", ".5", 0.5, "0.50"},
    {"trailing point", "5.", 5, "5.00"},
    {"plus sign", "+3", 3, "3.00"},
    {"exponent", "5e-1", 0.5, "0.50"},
    {"capital exponent with plus", "1.5E+2", 150, "150.00"},
    {"exponent without digits", "5e", 0, "???"},
    {"exponent sign without digits", "5e-", 0, "???"},
    {"two points after the comma", "1,0.5", 0, "???"},
    {"two points", "1.2.3", 0, "???"},
    {"letters", "abc", 0, "???"},
    {"two signs", "--5", 0, "???"},
    {"blank after sign", "- 5", 0, "???"},
    {"hexadecimal", "0x1A", 0, "???"},
    {"infinity word", "inf", 0, "???"},
    {"nan word", "nan", 0, "???"},
    {"below half a hundredth", ".004", 4e-3, "0.00"},
    {"rounded to two decimals", "2.345678", 2.345678, "2.35"},
    {"negative rounding to zero keeps its sign", "-0.004", -0.004, "-0.00"},
    {"negative rounding away from zero", "-0.005", -0.005, "-0.01"},
    {"zero", "0", 0, "0.00"},
    {"minus zero", "-0", 0, "0.00"},
    {"negative too small for a double is zero", "-1e-400", 0, "0.00"},
    {"negative single digit", "-9", -9, "-9.00"},
    {"negative hundredths", "-0.09", -0.09, "-0.09"},
    {"negative all nines", "-99.99", -99.99, "-99.99"},
    {"too large for a double", "1e400", 0, "???"},
    {"too small for a double", "1e-400", 0, "0.00"},
    {"large number in full", "1e20", 1e20, "100000000000000000000.00"},
};

class CtiCisloTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CtiCisloTable, GivesValueAndNormalisedText) {
  const NumberCase& c = GetParam();
  // The text is copied because Cti_Cislo rewrites its argument in place; the copy is then compared
  // with the normalised text.
  std::string text = c.text;
  const double value = Cti_Cislo(text);
  EXPECT_DOUBLE_EQ(value, c.value);
  EXPECT_EQ(text, c.normalised);
}

INSTANTIATE_TEST_SUITE_P(Texts, CtiCisloTable, ::testing::ValuesIn(NumberCases), RowName());

// 255 digits are accepted and 256 refused. The first check only requires that the text is not
// rejected, since its normalised form is a long digit string.
TEST(CtiCislo, TextLengthLimitIs256Characters) {
  std::string longest_number(255, '1');
  Cti_Cislo(longest_number);
  EXPECT_NE(longest_number, "???");

  std::string too_long(256, '1');
  EXPECT_EQ(Cti_Cislo(too_long), 0);
  EXPECT_EQ(too_long, "???");

  // 254 blanks plus two digits make 256 characters, so the text is refused although its number is
  // short.
  std::string padded = std::string(254, ' ') + "12";
  EXPECT_EQ(Cti_Cislo(padded), 0) << "blanks count towards the limit";
}

}  // namespace
}  // namespace tombax

// Reading the number in a value field's text and its normalised two-decimal text.

#include "core/number_text.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <system_error>

#include "core/decimal_text.h"

namespace tombax {
namespace {

// Field texts of this length or longer are never numbers.
constexpr std::size_t TextLengthLimit = 256;

// The shape of an accepted number within its text: where its unsigned part starts, its sign
// and the sign of its exponent (the one that tells underflow from overflow).
struct NumberShape {
  std::size_t digits_start = 0;
  bool negative = false;
  bool negative_exponent = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(const std::string& text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) {
    ++pos;
  }
  return pos;
}

// Checks the grammar of a number on `text` (commas already replaced by points).
std::optional<NumberShape> MatchNumber(const std::string& text) {
  if (text.size() >= TextLengthLimit) {
    return std::nullopt;
  }
  NumberShape shape;
  std::size_t pos = text.find_first_not_of(" \t");
  if (pos == std::string::npos) {
    return std::nullopt;
  }
  if (text[pos] == '+' || text[pos] == '-') {
    shape.negative = text[pos] == '-';
    ++pos;
  }
  shape.digits_start = pos;
  std::size_t digits_end = SkipDigits(text, pos);
  std::size_t digit_count = digits_end - pos;
  pos = digits_end;
  if (pos < text.size() && text[pos] == '.') {
    digits_end = SkipDigits(text, pos + 1);
    digit_count += digits_end - (pos + 1);
    pos = digits_end;
  }
  if (digit_count == 0) {
    return std::nullopt;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      shape.negative_exponent = text[pos] == '-';
      ++pos;
    }
    digits_end = SkipDigits(text, pos);
    if (digits_end == pos) {
      return std::nullopt;
    }
    pos = digits_end;
  }
  if (pos != text.size()) {
    return std::nullopt;
  }
  return shape;
}

// The value of a text that MatchNumber accepted; empty when it is too large for a double.
std::optional<double> ConvertNumber(const std::string& text, const NumberShape& shape) {
  double magnitude = 0;
  const char* first = text.data() + shape.digits_start;
  const auto result = std::from_chars(first, text.data() + text.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    // With fewer than 256 characters the digits alone lie within 1e-255..1e255, so only the
    // exponent can leave the range of a double, and its sign tells which end was passed.
    if (!shape.negative_exponent) {
      return std::nullopt;
    }
    magnitude = 0;
  }
  return shape.negative ? -magnitude : magnitude;
}

}  // namespace

double Cti_Cislo(std::string& text) {
  std::string copy = text;
  for (char& c : copy) {
    if (c == ',') {
      c = '.';
    }
  }
  std::optional<double> value;
  if (const std::optional<NumberShape> shape = MatchNumber(copy)) {
    value = ConvertNumber(copy, *shape);
  }
  if (!value) {
    text = "???";
    return 0;
  }
  text = FormatFixed(*value, 2);
  return *value;
}

}  // namespace tombax

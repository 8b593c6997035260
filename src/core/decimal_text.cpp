// Double to decimal text with "." as the point whatever the C locale.

#include "core/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tombax {
namespace {

std::string FormatNonFinite(double value) {
  if (std::isnan(value)) {
    return "nan";  // the sign of a NaN differs between processors, so it is never shown
  }
  return value < 0 ? "-inf" : "inf";
}

// True when every digit of the mantissa (the text before any exponent) is 0.
bool ShowsZero(const std::string& text) {
  for (char c : text) {
    if (c == 'e') {
      break;
    }
    if (c >= '1' && c <= '9') {
      return false;
    }
  }
  return true;
}

std::string FormatFinite(double value, std::chars_format format, int decimals) {
  // Room for the 309 integer digits of the largest double, a sign, a point and the decimals.
  std::array<char, 340> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, decimals);
  std::string text(buffer.data(), result.ptr);
  if (!text.empty() && text.front() == '-' && ShowsZero(text)) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) {
    return FormatNonFinite(value);
  }
  return FormatFinite(value, std::chars_format::fixed, decimals);
}

std::string FormatScientific(double value, int decimals) {
  if (!std::isfinite(value)) {
    return FormatNonFinite(value);
  }
  return FormatFinite(value, std::chars_format::scientific, decimals);
}

}  // namespace tombax

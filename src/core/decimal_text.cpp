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

std::string FormatFinite(double value, std::chars_format format, int decimals) {
  if (value == 0) {
    value = 0;  // the value zero has no sign: -0 reads "0.00"
  }
  // Room for the 309 integer digits of the largest double, a sign, a point and the decimals.
  std::array<char, 340> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, decimals);
  return std::string(buffer.data(), result.ptr);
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

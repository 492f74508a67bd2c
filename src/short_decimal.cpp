#include "short_decimal.h"

#include <array>
#include <cstdint>

namespace {

// 15 digits are below 2^53, so their whole number is an exact double, as is every power of ten up
// to 10^22; the quotient of two exact doubles is correctly rounded (IEEE 754, 4.3), and so is the
// decimal's value (Clinger, "How to read floating point numbers accurately", 1990).
constexpr int most_digits = 15;

constexpr std::array<double, most_digits + 1> powers_of_ten = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

bool short_decimal_value(std::string_view text, double& value) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  std::uint64_t whole = 0;
  int digits = 0;
  int decimals = -1;  // none before the point is seen
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits > most_digits) return false;
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0 && digits > 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (digits == 0 || decimals == 0) return false;
  double magnitude = static_cast<double>(whole);
  if (decimals > 0) magnitude /= powers_of_ten[static_cast<std::size_t>(decimals)];
  value = negative ? -magnitude : magnitude;
  return true;
}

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
  if (text.empty() || text.size() > most_digits + 1) return false;  // the digits and a point
  std::uint64_t whole = 0;
  std::size_t point = text.size();  // none
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto digit = static_cast<unsigned>(text[i] - '0');
    if (digit <= 9) {
      whole = whole * 10 + digit;
    } else if (text[i] != '.' || point != text.size() || i == 0 || i + 1 == text.size()) {
      return false;
    } else {
      point = i;
    }
  }
  const bool has_point = point != text.size();
  if (text.size() - (has_point ? 1 : 0) > most_digits) return false;
  double magnitude = static_cast<double>(whole);
  if (has_point) magnitude /= powers_of_ten[text.size() - 1 - point];
  value = negative ? -magnitude : magnitude;
  return true;
}

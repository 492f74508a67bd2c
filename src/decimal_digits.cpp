#include "decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fifteen_digits.h"

namespace {

void drop_trailing_zeros(DecimalDigits& number) {
  while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
  if (number.count == 0) number = DecimalDigits{};
}

// Adds one unit of the last kept digit; a carry out of the first digit makes a new one.
void round_up(DecimalDigits& number) {
  int i = number.count - 1;
  while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
  if (i >= 0) {
    ++number.digits[i];
    return;
  }
  number.digits[0] = '1';
  number.count = 1;
  ++number.exponent;
}

// The first digits of a scientific form as std::to_chars writes it, "-d.ddde-XX" (the exponent
// has two digits or three), at most kept of them; the rest are cut off.
DecimalDigits leading_digits(const char* form, const char* end, int kept) {
  DecimalDigits number;
  number.negative = *form == '-';
  const char* const first = form + number.negative;
  const char* const e = end[-4] == 'e' ? end - 4 : end - 5;
  int exponent = 0;
  for (const char* p = e + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  number.exponent = e[1] == '-' ? -exponent : exponent;
  number.digits[0] = *first;
  const auto after_point = e - first > 1 ? static_cast<int>(e - first) - 2 : 0;
  number.count = 1 + std::min(after_point, kept - 1);
  std::memcpy(number.digits + 1, first + 2, static_cast<std::size_t>(number.count - 1));
  drop_trailing_zeros(number);
  return number;
}

// At least as many significant digits as the exact decimal value of m x 2^q has, with two to
// spare: below 2^(53+q), an integer has fewer than 16.96 + 0.302 q digits; a fraction is
// m x 5^-q / 10^-q, and m x 5^-q has fewer than 16.96 + 0.699 (-q).
int exact_digit_bound(double finite_value) {
  const int q = binary_value(finite_value).q;
  return q >= 0 ? 19 + (q * 31 + 99) / 100 : 19 + (-q * 7 + 9) / 10;
}

// The first kept digits of the double's exact decimal value, cut off rather than rounded:
// to_chars writes every digit when asked for as many as there are.
DecimalDigits exact_leading_digits(double finite_value, int kept) {
  char form[800];  // a sign, at most 771 digits, the point and "e-324"
  const char* const end =
      std::to_chars(form, form + sizeof form, finite_value, std::chars_format::scientific,
                    exact_digit_bound(finite_value) - 1)
          .ptr;
  return leading_digits(form, end, kept);
}

// Whether the double's magnitude is at least the decimal N x 10^k nearest it, compared exactly.
// m x 2^q against N x 10^k is m x 5^-k x 2^(q-k) against N, or m x 2^(q-k) against N x 5^k: for
// |k| <= 27 both sides lie close together below 2^117, in 128 bits. Beyond that the double's
// exact digits tell, by beginning with the decimal's own or greater ones.
bool reaches(double finite_value, const DecimalDigits& decimal) {
  const std::string_view digits(decimal.digits, static_cast<std::size_t>(decimal.count));
  const int k = decimal.exponent - (decimal.count - 1);
  if (k < -most_power_of_5 || k > most_power_of_5) {
    const DecimalDigits exact = exact_leading_digits(finite_value, decimal.count);
    return std::string_view(exact.digits, static_cast<std::size_t>(exact.count)) >= digits;
  }
  const BinaryValue binary = binary_value(finite_value);
  std::uint64_t n = 0;
  for (const char digit : digits) n = n * 10 + static_cast<std::uint64_t>(digit - '0');
  unsigned __int128 left = binary.m;
  unsigned __int128 right = n;
  if (k < 0) {
    left *= power_of_5(-k);
  } else {
    right *= power_of_5(k);
  }
  const int shift = binary.q - k;
  if (shift >= 0) {
    left <<= shift;
  } else {
    right <<= -shift;
  }
  return left >= right;
}

// The largest decimal of 15 digits at or below the largest double, 1.7976931348623157e308.
constexpr std::string_view largest_15_digits = "179769313486231";
constexpr int largest_exponent = 308;

// The largest double's rounding to 15 digits, 1.79769313486232e308, is beyond it.
bool beyond_the_largest_double(const DecimalDigits& number) {
  return number.exponent == largest_exponent &&
         std::string_view(number.digits, static_cast<std::size_t>(number.count)) >
             largest_15_digits;
}

}  // namespace

DecimalDigits shortest_digits(double finite_value) {
  char form[32];
  const char* const end =
      std::to_chars(form, form + sizeof form, finite_value, std::chars_format::scientific).ptr;
  return leading_digits(form, end, DecimalDigits::most_digits);
}

void round_to_digits(DecimalDigits& number, int kept) {
  if (kept >= number.count) return;
  const bool half_or_more = number.digits[kept] >= '5';
  number.count = kept;
  if (half_or_more) round_up(number);
  drop_trailing_zeros(number);
}

void round_to_decimals(DecimalDigits& number, int decimals) {
  const int kept = number.exponent + 1 + decimals;
  if (kept < 0) {
    number = DecimalDigits{};
    return;
  }
  round_to_digits(number, kept);
}

char digit_at_power(const DecimalDigits& number, int power) {
  const int index = number.exponent - power;
  return (index >= 0 && index < number.count) ? number.digits[index] : '0';
}

namespace {

// Outside the values rounded exactly in whole numbers, rounding the shortest decimal's digits
// rounds the value itself: the shortest decimal lies nearer the value than any other of as many
// digits that reads back as it, so no point half-way between two 15-digit decimals (a 16-digit
// decimal ending in 5) lies between the two, unless the shortest decimal is such a point; then the
// exact value decides. The rounded digits are the shortest decimal of the double nearest them, as a
// double holds 15.95 decimal digits: no two 15-digit decimals read back as the same double. A
// subnormal double may hold fewer, but then its shortest decimal has at most 15 digits, and the
// value to 15 digits reads back as the value itself.
//
// The doubles from 1.797693134862315e308 up round to 1.79769313486232e308, which is beyond the
// largest double and would read back as no number: they are cut to 15 digits instead.
//
// Out of line, so that the common path through readable_digits saves no registers for it.
[[gnu::noinline]] DecimalDigits rounded_shortest_digits(double finite_value) {
  constexpr int readable = 15;
  DecimalDigits number = shortest_digits(finite_value);
  if (number.count <= readable) return number;
  if (number.count == readable + 1 && number.digits[readable] == '5' &&
      !reaches(finite_value, number))
    number.digits[readable] = '4';  // the value lies below the half-way point: it rounds down
  round_to_digits(number, readable);
  if (beyond_the_largest_double(number)) {
    std::memcpy(number.digits, largest_15_digits.data(), largest_15_digits.size());
    number.count = readable;
  }
  return number;
}

}  // namespace

DecimalDigits readable_digits(double finite_value) {
  FifteenDigits fifteen;
  if (!round_to_15_exactly(finite_value, fifteen)) return rounded_shortest_digits(finite_value);
  DecimalDigits number;
  number.negative = fifteen.negative;
  number.count = fifteen.count;
  number.exponent = fifteen.exponent;
  std::memcpy(number.digits, &fifteen.first_7, 8);  // its eighth byte is overwritten
  std::memcpy(number.digits + 7, &fifteen.last_8, 8);
  return number;
}

double readable_value(double finite_value) {
  const DecimalDigits number = readable_digits(finite_value);
  // "-d.ddd...e-ddd": a sign, the digits with their point, and the exponent.
  char text[DecimalDigits::most_digits + 16];
  char* at = text;
  if (number.negative) *at++ = '-';
  *at++ = number.count == 0 ? '0' : number.digits[0];
  if (number.count > 1) *at++ = '.';
  for (int i = 1; i < number.count; ++i) *at++ = number.digits[i];
  *at++ = 'e';
  at = std::to_chars(at, text + sizeof text, number.exponent).ptr;
  double value = 0;
  std::from_chars(text, at, value);
  return value;
}

#include "decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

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

// A finite double as m x 2^q, m below 2^53.
struct BinaryValue {
  std::uint64_t m;
  int q;
};

BinaryValue binary_value(double finite_value) {
  const auto bits = std::bit_cast<std::uint64_t>(finite_value);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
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

constexpr int most_power_of_5 = 27;  // the largest below 2^64

// 5^0 to 5^27, looked up rather than multiplied out for each number written.
constexpr auto powers_of_5 = [] {
  std::array<std::uint64_t, most_power_of_5 + 1> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 5;
  return powers;
}();

std::uint64_t power_of_5(int n) {
  return powers_of_5[static_cast<std::size_t>(n)];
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

// The eight decimal digits of a number below 10^8, in the eight bytes of the result as they lie in
// memory (little-endian), each 0 to 9: split into halves of four digits, those into pairs, those
// into digits, every part in a lane of its own, each division a multiplication and a shift that
// are exact in the lane's range (x / 10^4 = x * 109951163 >> 40 for x < 10^8, x / 100 =
// x * 10486 >> 20 for x < 10^4, x / 10 = x * 103 >> 10 for x < 100).
std::uint64_t eight_digits(std::uint64_t number) {
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t high_4 = (number * 109'951'163) >> 40;
  const std::uint64_t fours = high_4 | ((number - high_4 * 10'000) << 32);
  const std::uint64_t high_2 = ((fours * 10'486) >> 20) & 0x0000'007F'0000'007F;
  const std::uint64_t pairs = high_2 | ((fours - high_2 * 100) << 16);
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F'000F'000F'000F;
  return tens | ((pairs - tens * 10) << 8);
}

// The digits of a whole number from 10^14 up to below 10^15, trailing zeros dropped: its first 7
// and last 8 digits, eight at a time, without a loop; the trailing zeros are the zero bytes at
// the top of the last eight's.
DecimalDigits digits_of_15(bool negative, std::uint64_t whole, int exponent) {
  constexpr std::uint64_t below_8_digits = 100'000'000;
  constexpr std::uint64_t ascii_zeros = 0x3030'3030'3030'3030;
  const std::uint64_t first_7 = eight_digits(whole / below_8_digits);  // a leading 0
  const std::uint64_t last_8 = eight_digits(whole % below_8_digits);
  const int zeros = last_8 != 0 ? std::countl_zero(last_8) / 8 : 8 + std::countl_zero(first_7) / 8;
  char digits[16];
  const std::uint64_t halves[] = {first_7 | ascii_zeros, last_8 | ascii_zeros};
  std::memcpy(digits, halves, sizeof digits);
  DecimalDigits number;
  number.negative = negative;
  number.exponent = exponent;
  number.count = 15 - zeros;
  std::memcpy(number.digits, digits + 1, 15);
  return number;
}

constexpr std::uint64_t least_15_digits = 100'000'000'000'000;
constexpr std::uint64_t beyond_15_digits = 10 * least_15_digits;

// The magnitude m x 2^q times 10^k, cut to a whole number, and whether the part cut off is half a
// unit or more: m x 5^k x 2^(q+k), with m x 5^k below 2^53 x 5^27 < 2^116, exact in 128 bits.
struct ScaledValue {
  std::uint64_t whole;
  bool half_or_more;
};

ScaledValue scaled_by_power_of_10(const BinaryValue& binary, int k) {
  const unsigned __int128 product = static_cast<unsigned __int128>(binary.m) * power_of_5(k);
  const int shift = binary.q + k;
  if (shift >= 0) return {static_cast<std::uint64_t>(product << shift), false};
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
  return {static_cast<std::uint64_t>(product >> -shift), (product & (2 * half - 1)) >= half};
}

// The value rounded to 15 significant digits exactly, without to_chars, for a normal value from
// 10^-13 up to below 10^15, where 10^k brings it to 15 whole digits with 0 <= k <= 27. Returns
// false outside that range.
bool round_to_15_exactly(double finite_value, DecimalDigits& number) {
  const BinaryValue binary = binary_value(finite_value);
  if (binary.m < (std::uint64_t{1} << 52)) return false;  // zero or subnormal
  // 10^power_10 <= magnitude < 10^(power_10 + 2), from the binary exponent (1233 / 4096 is just
  // below log10 2); 10^(14 - power_10) gives 15 or 16 whole digits.
  const int power_2 = binary.q + 52;
  int k = 14 - ((power_2 * 1233) >> 12);
  if (k < 0 || k > most_power_of_5) return false;
  ScaledValue scaled = scaled_by_power_of_10(binary, k);
  if (scaled.whole >= beyond_15_digits) {
    // 16 digits: one power of ten less, which cuts off half a unit or more when the digit it
    // drops is 5 or more.
    if (k-- == 0) return false;
    scaled = {scaled.whole / 10, scaled.whole % 10 >= 5};
  }
  if (scaled.whole < least_15_digits) return false;  // not in the decades the estimate allows
  std::uint64_t whole = scaled.whole + (scaled.half_or_more ? 1 : 0);
  int exponent = 14 - k;
  if (whole == beyond_15_digits) {  // rounded up into the next decade
    whole = least_15_digits;
    ++exponent;
  }
  number = digits_of_15(std::signbit(finite_value), whole, exponent);
  return true;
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

// Most values are rounded exactly in whole numbers. Elsewhere, rounding the shortest decimal's
// digits rounds the value itself: the shortest decimal lies nearer the value than any other of as
// many digits that reads back as it, so no point half-way between two 15-digit decimals (a 16-digit
// decimal ending in 5) lies between the two, unless the shortest decimal is such a point; then the
// exact value decides. The rounded digits are the shortest decimal of the double nearest them, as a
// double holds 15.95 decimal digits: no two 15-digit decimals read back as the same double. A
// subnormal double may hold fewer, but then its shortest decimal has at most 15 digits, and the
// value to 15 digits reads back as the value itself.
//
// The doubles from 1.797693134862315e308 up round to 1.79769313486232e308, which is beyond the
// largest double and would read back as no number: they are cut to 15 digits instead.
DecimalDigits readable_digits(double finite_value) {
  constexpr int readable = 15;
  DecimalDigits number;
  if (round_to_15_exactly(finite_value, number)) return number;
  number = shortest_digits(finite_value);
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

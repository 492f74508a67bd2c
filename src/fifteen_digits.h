#pragma once
// The command line's numbers rounded to 15 significant digits exactly, in whole numbers, for most
// values: the digits in two machine words, so that a writer lays them out without a round trip
// through memory. Inline for that writer; decimal_digits.h's readable_digits gives the same digits
// for every value.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

// The digits of a value rounded to 15 significant digits, as ASCII in memory order.
struct FifteenDigits {
  std::uint64_t first_7;  // digits 1 to 7 in bytes 0 to 6, byte 7 zero
  std::uint64_t last_8;   // digits 8 to 15
  int count;              // significant digits, trailing zeros dropped
  int exponent;           // the value is d.ddd... x 10^exponent
  bool negative;
};

// A finite double as m x 2^q, m below 2^53.
struct BinaryValue {
  std::uint64_t m;
  int q;
};

inline BinaryValue binary_value(double finite_value) {
  const auto bits = std::bit_cast<std::uint64_t>(finite_value);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

inline constexpr int most_power_of_5 = 27;  // the largest below 2^64

// 5^0 to 5^27, looked up rather than multiplied out for each number written.
inline constexpr auto powers_of_5 = [] {
  std::array<std::uint64_t, most_power_of_5 + 1> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 5;
  return powers;
}();

inline std::uint64_t power_of_5(int n) {
  return powers_of_5[static_cast<std::size_t>(n)];
}

// The eight decimal digits of a number below 10^8, in the eight bytes of the result as they lie in
// memory (little-endian), each 0 to 9: split into halves of four digits, those into pairs, those
// into digits, every part in a lane of its own, each division a multiplication and a shift that
// are exact in the lane's range (x / 10^4 = x * 109951163 >> 40 for x < 10^8, x / 100 =
// x * 10486 >> 20 for x < 10^4, x / 10 = x * 103 >> 10 for x < 100).
inline std::uint64_t eight_digits(std::uint64_t number) {
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t high_4 = (number * 109'951'163) >> 40;
  const std::uint64_t fours = high_4 | ((number - high_4 * 10'000) << 32);
  const std::uint64_t high_2 = ((fours * 10'486) >> 20) & 0x0000'007F'0000'007F;
  const std::uint64_t pairs = high_2 | ((fours - high_2 * 100) << 16);
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F'000F'000F'000F;
  return tens | ((pairs - tens * 10) << 8);
}

// The digits of a whole number from 10^14 up to below 10^15: its first 7 and last 8 digits, eight
// at a time, without a loop (the first eight's leading 0 shifted out); the trailing zeros are the
// zero bytes at the top of the last eight's.
inline FifteenDigits fifteen_digits_of(bool negative, std::uint64_t whole, int exponent) {
  constexpr std::uint64_t below_8_digits = 100'000'000;
  constexpr std::uint64_t ascii_zeros = 0x3030'3030'3030'3030;
  const std::uint64_t first_8 = eight_digits(whole / below_8_digits);
  const std::uint64_t last_8 = eight_digits(whole % below_8_digits);
  const int zeros = last_8 != 0 ? std::countl_zero(last_8) / 8 : 8 + std::countl_zero(first_8) / 8;
  return {(first_8 | ascii_zeros) >> 8, last_8 | ascii_zeros, 15 - zeros, exponent, negative};
}

inline constexpr std::uint64_t least_15_digits = 100'000'000'000'000;
inline constexpr std::uint64_t beyond_15_digits = 10 * least_15_digits;

// The magnitude m x 2^q times 10^k, cut to a whole number, and whether the part cut off is half a
// unit or more: m x 5^k x 2^(q+k), with m x 5^k below 2^53 x 5^27 < 2^116, exact in 128 bits.
struct ScaledValue {
  std::uint64_t whole;
  bool half_or_more;
};

// The part cut off is half a unit or more when its first bit is 1: one shift, to that bit, gives
// both. The whole number is below 10^16, so the shifted value fits 64 bits.
inline ScaledValue scaled_by_power_of_10(const BinaryValue& binary, int k) {
  const unsigned __int128 product = static_cast<unsigned __int128>(binary.m) * power_of_5(k);
  const int shift = binary.q + k;
  if (shift >= 0) return {static_cast<std::uint64_t>(product << shift), false};
  const auto to_half = static_cast<std::uint64_t>(product >> (-shift - 1));
  return {to_half >> 1, (to_half & 1) != 0};
}

// The value rounded to 15 significant digits exactly, without to_chars, for a normal value from
// 10^-13 up to below 10^15, where 10^k brings it to 15 whole digits with 0 <= k <= 27. Returns
// false outside that range.
inline bool round_to_15_exactly(double finite_value, FifteenDigits& number) {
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
  number = fifteen_digits_of(std::signbit(finite_value), whole, exponent);
  return true;
}

// The number writer against an independent one, Google's double-conversion (as V8 writes
// JavaScript numbers with it), over random bit patterns and short decimals and the doubles either
// side of them, as fast_float tests its parser. double-conversion links to the tests alone.
//
// Each part checks a million values in an optimised build and 200,000 in a debug build (the
// sanitizer build of `make test`), a second or two either way; KALVOR_NUMBER_CASES=N checks N.
#include <double-conversion/double-conversion.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "decimal_digits.h"
#include "formats/text_out.h"

namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringBuilder;
using double_conversion::StringToDoubleConverter;

long case_count() {
  if (const char* count = std::getenv("KALVOR_NUMBER_CASES")) return std::atol(count);
#ifdef NDEBUG
  return 1'000'000;
#else
  return 200'000;
#endif
}

// The command line's rule in double-conversion's terms: the value to 15 significant digits
// (halves away from zero), read back, and the shortest text of that double, laid out as
// JavaScript lays numbers out (negative zero as 0). A rounding beyond the largest double is the
// largest 15-digit decimal below it.
std::string_view oracle_text(double value, std::array<char, 64>& text) {
  const DoubleToStringConverter& ecma = DoubleToStringConverter::EcmaScriptConverter();
  char precise[64];
  StringBuilder precise_builder(precise, sizeof precise);
  ecma.ToPrecision(value, 15, &precise_builder);
  const int precise_length = precise_builder.position();
  precise_builder.Finalize();
  const StringToDoubleConverter reader(StringToDoubleConverter::NO_FLAGS, 0.0,
                                       std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr);
  int processed = 0;
  double rounded = reader.StringToDouble(precise, precise_length, &processed);
  if (std::isinf(rounded)) rounded = std::copysign(1.79769313486231e308, value);
  StringBuilder shortest(text.data(), static_cast<int>(text.size()));
  ecma.ToShortest(rounded, &shortest);
  const int length = shortest.position();
  shortest.Finalize();
  return {text.data(), static_cast<std::size_t>(length)};
}

std::string exactly(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

struct Checked {
  long values = 0;
  long differing = 0;
};

// The written number against the oracle, and the shortest digits that the screens round against
// double-conversion's shortest digits. Stops at the first difference.
void check(double value, Checked& checked) {
  if (!std::isfinite(value) || checked.differing > 0) return;
  ++checked.values;
  std::array<char, 64> storage;
  TextOut out(storage);
  out.put_number(value);
  std::array<char, 64> oracle;
  const std::string_view expected = oracle_text(value, oracle);
  if (out.text() != expected) {
    ++checked.differing;
    ADD_FAILURE() << exactly(value) << ": written " << out.text() << ", oracle " << expected;
    return;
  }
  if (value == 0) return;
  char digits[DoubleToStringConverter::kBase10MaximalLength + 1];
  bool negative = false;
  int count = 0;
  int point = 0;
  DoubleToStringConverter::DoubleToAscii(value, DoubleToStringConverter::SHORTEST, 0, digits,
                                         sizeof digits, &negative, &count, &point);
  const DecimalDigits shortest = shortest_digits(value);
  const std::string_view mine(shortest.digits, static_cast<std::size_t>(shortest.count));
  if (mine != std::string_view(digits, static_cast<std::size_t>(count)) ||
      shortest.exponent != point - 1 || shortest.negative != negative) {
    ++checked.differing;
    ADD_FAILURE() << exactly(value) << ": shortest digits " << mine << " E" << shortest.exponent
                  << ", oracle " << digits << " E" << point - 1;
  }
}

// The value, the doubles either side of it and its negative.
void check_with_neighbours(double value, Checked& checked) {
  check(value, checked);
  check(std::nextafter(value, 0.0), checked);
  check(std::nextafter(value, std::numeric_limits<double>::infinity()), checked);
  check(-value, checked);
}

TEST(NumberOracle, RandomBitPatternsAreWrittenAsDoubleConversionWritesThem) {
  const long count = case_count();
  std::mt19937_64 random(20240611);
  Checked checked;
  while (checked.values < count && checked.differing == 0)
    check(std::bit_cast<double>(random()), checked);
  EXPECT_EQ(checked.differing, 0);
}

// Decimals of 1 to 17 digits over a wide range of exponents with their neighbours (the double a
// decimal of fewer digits reads as lies next to a 15-digit decimal), and the exact halves between
// 15-digit decimals: whole numbers of 16 digits and eighths of 13-digit numbers.
TEST(NumberOracle, ShortDecimalsAndHalvesAreWrittenAsDoubleConversionWritesThem) {
  const long count = case_count();
  std::mt19937_64 random(1987);
  const auto digits_of_length = [&](int length) {
    std::uint64_t low = 1;
    for (int i = 1; i < length; ++i) low *= 10;
    return low + random() % (9 * low);
  };
  Checked checked;
  for (long i = 0; checked.values < count && checked.differing == 0; ++i) {
    const int length = 1 + static_cast<int>(random() % 17);
    const int exponent = static_cast<int>(random() % 61) - 30 - (i % 8 == 0 ? 290 : 0);
    const std::string decimal =
        std::to_string(digits_of_length(length)) + "e" + std::to_string(exponent);
    check_with_neighbours(std::strtod(decimal.c_str(), nullptr), checked);
    check(static_cast<double>(digits_of_length(16) / 10 * 10 + 5), checked);
    check(static_cast<double>(digits_of_length(13)) + static_cast<double>(random() % 8) / 8,
          checked);
  }
  EXPECT_EQ(checked.differing, 0);
}

// The top doubles, the largest and the 200 below it: the four from 1.7976931348623151e308 up round
// to a decimal beyond every double, and each is written in digits that read back as a number.
TEST(NumberOracle, TheLargestDoublesAreWrittenInDigitsThatReadBack) {
  Checked checked;
  double value = std::numeric_limits<double>::max();
  for (int i = 0; i <= 200; ++i, value = std::nextafter(value, 0.0)) {
    check(value, checked);
    check(-value, checked);
    std::array<char, 64> storage;
    TextOut out(storage);
    out.put_number(value);
    const std::string text(out.text());
    EXPECT_TRUE(std::isfinite(std::strtod(text.c_str(), nullptr)))
        << exactly(value) << ": " << text;
  }
  EXPECT_EQ(checked.differing, 0);
}

// Random doubles over the magnitudes results have, 10^-14 to 10^16, and the doubles either side
// of each power of ten there, which round into the next decade or stay below it.
TEST(NumberOracle, EverydayMagnitudesAreWrittenAsDoubleConversionWritesThem) {
  const long count = case_count();
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> power_of_10(-14, 16);
  Checked checked;
  for (int power = -14; power <= 16; ++power) check_with_neighbours(std::pow(10.0, power), checked);
  while (checked.values < count && checked.differing == 0)
    check_with_neighbours(std::pow(10.0, power_of_10(random)), checked);
  EXPECT_EQ(checked.differing, 0);
}

}  // namespace

/*
 * Checks short_decimal_value against std::from_chars, which serves as the reference for the texts
 * it accepts. Accepted texts, from a fixed list and from a seeded generator, must give the same
 * double, down to the sign of zero. Texts outside the plain form or over 15 digits must return
 * false and leave the caller's value alone.
 */
#include "short_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

// The general conversion, an independent reading of the same text.
double from_chars_value(std::string_view text) {
  double value = 0;
  // The error code is ignored, so a text that fails to parse would give 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void expect_as_from_chars(std::string_view text) {
  double value = 12345;
  ASSERT_TRUE(short_decimal_value(text, value)) << text;
  const double expected = from_chars_value(text);
  EXPECT_EQ(value, expected) << text;
  // Negative zero compares equal to zero, so only the sign bit shows whether "-0" kept its sign.
  EXPECT_EQ(std::signbit(value), std::signbit(expected)) << text;
}

TEST(ShortDecimal, ReadsPlainDecimalsAsTheGeneralConversion) {
  for (const char* text : {"0",
                           "-0",
                           "-0.0",
                           "1",
                           "7",
                           "32767",
                           "0.7",
                           "1.5",
                           "1.50",
                           "0.00015",
                           "0.0002",
                           "4.026",
                           "-5",
                           "-459.67",
                           "007",
                           "0.1",
                           "0.3",
                           "123456789012345",
                           "0.00000000000001",
                           "9.99999999999999",
                           "999999999999999",
                           "2.718281828459",
                           "66.5"})
    expect_as_from_chars(text);
}

// Decimals of every length up to 15 digits, the point anywhere: every one correctly rounded.
TEST(ShortDecimal, ReadsRandomDecimalsAsTheGeneralConversion) {
  // The fixed seed and plain remainders, with no library distribution, give the same texts on
  // every run.
  std::mt19937_64 random(20270101);
  for (int n = 0; n < 200000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 15);
    // A point of 0 means no decimal point, so none leads or trails. With 5 digits and point 2, the
    // text has the form 12.345.
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits));
    std::string text = random() % 2 == 0 ? "" : "-";
    for (int i = 0; i < digits; ++i) {
      if (i == point && point > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    expect_as_from_chars(text);
  }
}

TEST(ShortDecimal, LeavesEveryOtherTextToTheGeneralConversion) {
  // Leading zeros count toward the digit limit: 0.0000000000000001 is refused though it has one
  // significant digit.
  for (const char* text : {"",
                           "-",
                           ".",
                           ".5",
                           "5.",
                           "1.2.3",
                           "1e3",
                           "1E3",
                           "+1",
                           "--1",
                           " 1",
                           "1 ",
                           "0x10",
                           "nan",
                           "inf",
                           "12A",
                           "1,5",
                           "1234567890123456",
                           "0.0000000000000001",
                           "-1234567890123456"}) {
    double value = 12345;
    EXPECT_FALSE(short_decimal_value(text, value)) << text;
    // The starting 12345 must survive a refusal, which shows that nothing was written before the
    // text was turned down.
    EXPECT_EQ(value, 12345) << text;
  }
}

}  // namespace

#include "cli/text_out.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string shortest(double value) {
  std::array<char, 64> storage;
  TextOut out(storage);
  out.put_shortest(value);
  return std::string(out.text());
}

struct NumberCase {
  double value;
  const char* text;
};

const NumberCase number_cases[] = {
    {0, "0"},
    {-0.0, "-0"},
    {62.37, "62.37"},
    {-3, "-3"},
    {0.1 + 0.2, "0.30000000000000004"},
    {1.0 / 3, "0.3333333333333333"},
    {9.5625, "9.5625"},
    {0.5, "0.5"},  // a power of two: its lower neighbour is nearer than its upper one
    {-2.25, "-2.25"},
    {1e-5, "0.00001"},
    {123456789.01234, "123456789.01234"},
    {9999999999999.5, "9999999999999.5"},
    {15000000000000.25, "15000000000000.25"},
    {152993, "152993"},
    {100000, "100000"},               // plain, not 1e+05
    {1e20, "100000000000000000000"},  // the largest plain power of ten
    {12345678901234567890.0, "12345678901234567000"},
    {1e21, "1e+21"},
    {1.5e300, "1.5e+300"},
    {0.00015, "0.00015"},
    {0.0001, "0.0001"},  // plain, not 1e-04
    {2.5e-6, "0.0000025"},
    {1e-6, "0.000001"},  // the smallest plain power of ten
    {1.5e-7, "1.5e-7"},
    {-1e-7, "-1e-7"},
    {DBL_MAX, "1.7976931348623157e+308"},
    {-DBL_MIN, "-2.2250738585072014e-308"},
    {5e-324, "5e-324"},
};

TEST(TextOut, WritesTheShortestDecimalThatReadsBackTheSame) {
  for (const NumberCase& c : number_cases) {
    SCOPED_TRACE(c.text);
    const std::string text = shortest(c.value);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value);
  }
}

// Decimals of up to 16 digits, and the doubles either side of each, are written as to_chars writes
// them in fixed form, which for these magnitudes is the plain form.
TEST(TextOut, WritesShortDecimalsAndTheirNeighboursAsToCharsDoes) {
  std::mt19937_64 random(1987);
  for (int i = 0; i < 100000; ++i) {
    const std::string written =
        std::to_string(random() % 10'000'000'000'000'000) + "e-" + std::to_string(random() % 22);
    const double decimal = std::strtod(written.c_str(), nullptr);
    for (const double value :
         {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300), -decimal}) {
      if (!(std::fabs(value) >= 1e-6 && std::fabs(value) < 9e15)) continue;
      char text[32];
      char* end = std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr;
      ASSERT_EQ(shortest(value), std::string(text, end)) << value;
    }
  }
}

TEST(TextOut, WithoutAFileKeepsWhatFitsAndSaysItOverflowed) {
  std::array<char, 4> storage;
  TextOut out(storage);
  out.put("abc");
  EXPECT_FALSE(out.overflowed());
  out.put("def");
  EXPECT_EQ(out.text(), "abcd");
  EXPECT_TRUE(out.overflowed());
}

TEST(TextOut, PassesAFullBufferOnToItsFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::array<char, 4> storage;
  TextOut out(storage, file);
  out.put("abcdefghij");
  out.put('k');
  EXPECT_EQ(out.text(), "ijk");
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(out.text(), "");
  std::rewind(file);
  char read[16] = {};
  EXPECT_EQ(std::fread(read, 1, sizeof read, file), 11u);
  std::fclose(file);
  EXPECT_STREQ(read, "abcdefghijk");
  EXPECT_FALSE(out.overflowed());
}

TEST(TextOut, AFailedWriteIsKept) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::array<char, 4> storage;
  TextOut out(storage, full);
  out.put("ab");
  EXPECT_FALSE(out.flush());
  out.put("cd");
  EXPECT_FALSE(out.flush());
  std::fclose(full);
  EXPECT_TRUE(out.write_failed());
  EXPECT_EQ(out.write_errno(), ENOSPC);
}

}  // namespace

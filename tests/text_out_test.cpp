#include "formats/text_out.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string written(double value) {
  std::array<char, 64> storage;
  TextOut out(storage);
  out.put_number(value);
  return std::string(out.text());
}

struct NumberCase {
  double value;
  const char* text;
};

// The digits come from the exact decimal values of the doubles (Python's decimal.Decimal(x)),
// rounded by hand to 15 significant digits.
const NumberCase number_cases[] = {
    {0, "0"},
    {-0.0, "0"},  // as a spreadsheet shows it
    {62.37, "62.37"},
    {-3, "-3"},
    {1.9 - 2 * 0.145, "1.61"},  // 1.6099999999999998756...
    {0.46599999999999997, "0.466"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {9.5625, "9.5625"},
    {0.5, "0.5"},
    {-2.25, "-2.25"},
    {1e-5, "0.00001"},
    {123456789.01234, "123456789.01234"},
    {9999999999999.5, "9999999999999.5"},
    {99999999999999.99, "100000000000000"},  // the carry makes a new digit
    {0.9999999999999999, "1"},
    // Halves: 15000000000000.25 is exact and rounds away from zero; the double nearest
    // 0.7672542562549735 is 0.76725425625497345460..., below the half, though its shortest
    // decimal is the half itself.
    {15000000000000.25, "15000000000000.3"},
    {-15000000000000.25, "-15000000000000.3"},
    {1000000000000005, "1000000000000010"},
    {0.7672542562549735, "0.767254256254973"},
    {0.2468429743296745, "0.246842974329675"},  // 0.24684297432967450269...
    {152993, "152993"},
    {100000, "100000"},                    // plain, not 1e+05
    {999999999999999, "999999999999999"},  // the largest whole number of 15 digits
    {9007199254740993.0, "9007199254740990"},
    {1e20, "100000000000000000000"},  // the largest plain power of ten
    {12345678901234567890.0, "12345678901234600000"},
    {1e21, "1e+21"},
    {1.5e300, "1.5e+300"},
    {0.00015, "0.00015"},
    {0.0001, "0.0001"},  // plain, not 1e-04
    {2.5e-6, "0.0000025"},
    {1e-6, "0.000001"},                       // the smallest plain power of ten
    {-1.0 / 3e5, "-0.00000333333333333333"},  // the longest text
    {1.5e-7, "1.5e-7"},
    {-1e-7, "-1e-7"},
    // The four largest doubles, 1.7976931348623151e308 to 1.7976931348623157e308, round to
    // 1.79769313486232e+308, beyond every double: cut instead, so that the text reads back as a
    // number. The double below them, 1.79769313486231499...e308, rounds down as any other.
    {DBL_MAX, "1.79769313486231e+308"},
    {-DBL_MAX, "-1.79769313486231e+308"},
    {1.7976931348623151e308, "1.79769313486231e+308"},
    {1.797693134862315e308, "1.79769313486231e+308"},
    {1.7976931348623e308, "1.7976931348623e+308"},
    {-DBL_MIN, "-2.2250738585072e-308"},
    {5e-324, "5e-324"},  // 4.94065645841247e-324 reads back as this double
};

TEST(TextOut, WritesNumbersRoundedToFifteenDigitsInTheFewestThatReadBack) {
  for (const NumberCase& c : number_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(written(c.value), c.text);
  }
}

TEST(TextOut, WritesNothingForANumberNotFinite) {
  for (const double value :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(written(value), "") << value;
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

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "display/number_text.h"
#include "number_value.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

std::string exactly(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

struct FreeCase {
  double value;
  const char* text;
};

const FreeCase free_cases[] = {
    {40, " 40 "},
    {62.37, " 62.37 "},
    {0.75, " .75 "},
    {-3, "-3 "},
    {0, " 0 "},
    {-0.0, " 0 "},
    {1000, " 1000 "},
    {14.696, " 14.696 "},
    {0.0005, " .0005 "},
    {-0.25, "-.25 "},
    // The shortest decimal that reads back as the value: what the user typed.
    {8.3, " 8.3 "},
    {8.2, " 8.2 "},
    {0.56, " .56 "},
    {0.07, " .07 "},
    {0.1 + 0.2, " .3 "},  // 17 digits, the 17th (a 4) rounds off
    {1.0 / 3, " .3333333333333333 "},
    {5.0 / 9, " .5555555555555556 "},  // the 17th digit rounds up
    {1e16, " 10000000000000000 "},     // 17 positions before the point
    {12345678901234567.0, " 12345678901234570 "},
    {1e17, " 1E+17 "},
    {1.5e20, " 1.5E+20 "},
    {-1e300, "-1E+300 "},
    {1e-16, " .0000000000000001 "},  // 16 positions after the point
    {0.1234567890123456, " .1234567890123456 "},
    {1e-17, " 1E-17 "},
    {1.5e-16, " 1.5E-16 "},
    {0.01234567890123456, " 1.234567890123456E-02 "},
    {5e-324, " 5E-324 "},
    {not_a_number, " NAN "},
    {infinity, " INF "},
    {-infinity, "-INF "},
};

TEST(FreeFormat, WritesTheShortestDecimalOfAtMostSixteenDigitsPlainOrInExponentForm) {
  for (const FreeCase& c : free_cases) {
    SCOPED_TRACE(exactly(c.value));
    EXPECT_EQ(std::string(free_format(c.value).view()), c.text);
  }
}

TEST(FreeFormat, ReadsBackAsTheSameValueWhenSixteenDigitsHoldIt) {
  for (double value : {62.37, 14.696, -0.0005, 1e16, 1.5e20, 1e-17, -1e300, 5e-324}) {
    SCOPED_TRACE(exactly(value));
    EXPECT_EQ(number_value(free_format(value).view()), value);
  }
}

struct TemplateCase {
  double value;
  const char* numeric_template;
  const char* text;
};

const TemplateCase template_cases[] = {
    {9.5605, "####.##", "   9.56"},
    {152992.6, "##########", "    152993"},
    {0.0208, "#.####", "0.0208"},
    {1000, "#####.##", " 1000.00"},
    {1234567, "######.#", "%1234567 "},
    {-2.5, "####.##", "  -2.50"},
    {0.5, "##.###", " 0.500"},
    {0, "####.##", "   0.00"},
    {-0.0, "####.##", "   0.00"},
    {0.1 + 0.2, "#.######", "0.300000"},
    // Decimals enough to show a representation error, if the digits kept one.
    {8.3, "#.###############", "8.300000000000000"},
    {8.2, "#.###############", "8.200000000000000"},
    {0.56, "#.################", "0.5600000000000000"},
    {0.07, ".#################", ".07000000000000000"},
    {0.1 + 0.2, ".#################", ".30000000000000000"},
    // Halves round away from zero on the decimal digits, not on the binary value below them.
    {2.675, "####.##", "   2.68"},
    {1.005, "#.##", "1.01"},
    {0.125, "#.##", "0.13"},
    {-0.005, "##.##", "-0.01"},
    {0.00005, "#.####", "0.0001"},
    {0.000049999, "#.####", "0.0000"},
    {0.000005, "#.####", "0.0000"},
    {-0.004, "##.##", " 0.00"},  // rounds to zero, which has no sign
    {0.4, "##########", "         0"},
    {0.5, "##########", "         1"},
    {99.9994, "##.###", "99.999"},
    // Too wide, also after a carry into a new digit or with the sign.
    {99.9996, "##.###", "%99.9996 "},
    {9999999999.4, "##########", "9999999999"},
    {9999999999.5, "##########", "%9999999999.5 "},
    {9999.5, "####.##", "9999.50"},
    {-9999.5, "####.##", "%-9999.5 "},
    {-0.5, "#.####", "-.5000"},  // the sign takes the position of the "0"
    {-1.5, "#.####", "%-1.5 "},
    {1e300, "##########", "%1E+300 "},
    // Templates without integer positions, and with more digits than the value has.
    {0.25, ".##", ".25"},
    {1.5, ".##", "%1.5 "},
    {1.0 / 3, "#.##################", "0.333333333333333300"},
    {123456789012345678.0, "####################", "  123456789012345700"},
    {5e-324, "#.####", "0.0000"},
    {not_a_number, "####.##", "%NAN "},
    {-infinity, "####.##", "%-INF "},
};

// The most significant digits that fit, rounded on the decimal digits with halves away from zero;
// a value whose integer digits cannot fit gets the overflow mark, cut at the width.
TEST(FreeFormatWithin, RoundsToTheDigitsThatFitOrMarksTheOverflow) {
  const struct {
    double value;
    int width;
    int digits;
    std::string text;
  } cases[] = {
      {358.4349808537347, 7, 16, " 358.43"},
      {358.4349808537347, 19, 6, " 358.435"},
      {0.331697713722468, 17, 6, " .331698"},
      {0.015031228665369564, 8, 16, " .015031"},
      {53.0145, 6, 16, " 53.01"},
      {62.37, 6, 16, " 62.37"},
      {9999.99, 7, 16, " 10000"},
      {2.675, 19, 3, " 2.68"},
      {0.000012345, 7, 16, " .00001"},
      {-2.5, 7, 16, "-2.5"},
      {0, 7, 16, " 0"},
      {40, 4, 16, " 40"},
      {1e20, 8, 16, " 1E+20"},
      {1234567, 7, 16, "%123456"},
      {1234567, 9, 16, " 1234567"},
      {std::numeric_limits<double>::quiet_NaN(), 7, 16, "%NAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(std::string(free_format_within(c.value, c.width, c.digits).view()), c.text);
  }
}

TEST(TemplateFormat, FillsTheTemplateOrOverflowsWithAPercentSign) {
  for (const TemplateCase& c : template_cases) {
    SCOPED_TRACE(exactly(c.value) + " in " + c.numeric_template);
    EXPECT_EQ(std::string(template_format(c.value, c.numeric_template).view()), c.text);
  }
}

struct ValueCase {
  const char* text;
  double value;
};

const ValueCase value_cases[] = {
    {"1.5E-4", 0.00015},
    {"0.625                   '116", 0.625},
    {"12A", 12},
    {"ABC", 0},
    {" -7.5", -7.5},
    {"", 0},
    {".", 0},
    {"-", 0},
    {"+", 0},
    {"- 5", 0},
    {"E5", 0},
    {"\t\n 42", 42},
    {"+3", 3},
    {"-.5", -0.5},
    {"5.", 5},
    {"1.2.3", 1.2},
    {"0.1", 0.1},
    {"123456789012345678901234567890", 123456789012345678901234567890.0},
    {"2.5D3", 2500},
    {"2.5d-1", 0.25},
    {"1e2", 100},
    {"1E", 1},
    {"1E+", 1},
    {"1EX", 1},
    {"1E0000000000000000005", 1e5},
    {"1E-0000000000000000005", 1e-5},
    {"1E999", infinity},
    {"-1E999", -infinity},
    {"1E99999999999999999999", infinity},
    {"1E-999", 0},
};

TEST(NumberValue, ReadsTheNumberATextBeginsWith) {
  for (const ValueCase& c : value_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_value(c.text), c.value);
  }
}

}  // namespace

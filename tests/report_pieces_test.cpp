// The pieces of a calculation sheet: escaped texts, numbers as a table shows them and as a picture
// places them, and axes of round numbers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "report/report_chart.h"
#include "report/report_html.h"
#include "report/report_title_block.h"

namespace {

template <typename Write>
std::string written(Write write) {
  std::array<char, 256> storage;
  TextOut out(storage);
  write(out);
  return std::string(out.text());
}

TEST(ReportPieces, TheFiveCharactersOfMarkupAreEscapedAndNothingElse) {
  EXPECT_EQ(written([](TextOut& out) { write_html_text(out, "a<b>&\"c\"'d' é"); }),
            "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39; é");
  EXPECT_EQ(written([](TextOut& out) { write_html_text(out, ""); }), "");
}

TEST(ReportPieces, ATableShowsSixSignificantDigitsWithoutAnExponent) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {0.00015, "0.00015"},
      {9.560505214452892, "9.56051"},
      {152992.5977749246, "152993"},
      {1234567.8, "1234568"},
      {62.37, "62.37"},
      {-5, "-5"},
      {0, "0"},
      {0.0207812499999, "0.0207812"},
      {std::nan(""), "-"},
      {std::numeric_limits<double>::infinity(), "-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](TextOut& out) { write_display_number(out, c.value); }), c.shown)
        << c.value;
}

// An axis's value is at most six characters from 10^6 on, where a table's would be plain.
TEST(ReportPieces, AnAxisValueHasAnExponentFromAMillion) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {1e7, "1e+07"},   {2e6, "2e+06"}, {1e-5, "1e-05"},     {100000, "100000"},
      {0.002, "0.002"}, {5, "5"},       {std::nan(""), "-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](TextOut& out) { write_tick_number(out, c.value); }), c.shown) << c.value;
}

TEST(ReportPieces, AFigureShowsFourSignificantDigitsWithTheZerosOfItsPrecision) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {0.0198828125, "0.01988"},
      {7238.8, "7239"},
      {152992.5977749246, "153000"},
      {9999.6, "10000"},
      {0.99996, "1.000"},
      {1, "1.000"},
      {0.00015, "0.0001500"},
      {-3.14159, "-3.142"},
      {0, "0"},
      {std::nan(""), "-"},
      // From 10^15, whose plain digits would go past a double's, and beyond 48 characters, an
      // exponent: 1.235e-45 would be "0." and 48 decimals.
      {999949999999999.9, "999900000000000"},
      {999950000000000.1, "1.000e+15"},
      {2.888888888888889e78, "2.889e+78"},
      {-1e47, "-1.000e+47"},
      {1.23456e-45, "1.235e-45"},
      {1.23456e-43, "0.0000000000000000000000000000000000000000001235"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written([&](TextOut& out) { write_significant(out, c.value); }), c.shown) << c.value;
}

// SOURCE_DATE_EPOCH dates a sheet made again the same; a value that is no number of seconds is
// passed over for today.
TEST(ReportPieces, TheDayOfTheRunIsThatOfSourceDateEpochWhenItIsSet) {
  const struct {
    const char* epoch;
    const char* day;
  } cases[] = {
      {"0", "1970-01-01"},
      {"1800000000", "2027-01-15"},
      {"951782399", "2000-02-28"},
      {"951782400", "2000-02-29"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", c.epoch, 1), 0);
    EXPECT_EQ(day_of_the_run(), c.day) << c.epoch;
  }
  ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "yesterday", 1), 0);
  const std::string passed_over = day_of_the_run();
  ASSERT_EQ(unsetenv("SOURCE_DATE_EPOCH"), 0);
  EXPECT_EQ(passed_over, day_of_the_run());
  EXPECT_EQ(passed_over.size(), 10u);
}

TEST(ReportPieces, APictureCoordinateHasTwoDecimalsAtMost) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {
      {12.346, "12.35"}, {196, "196"}, {-0.001, "0"}, {0.1 + 0.2, "0.3"}, {-3.071, "-3.07"}};
  for (const auto& c : cases)
    EXPECT_EQ(written([&](TextOut& out) { write_coordinate(out, c.value); }), c.shown) << c.value;
}

std::vector<double> ticks_of(const Axis& axis) {
  return {axis.tick_values().begin(), axis.tick_values().end()};
}

TEST(ReportPieces, ALinearAxisEndsAndStepsOnRoundNumbers) {
  // 150 / 4 = 37.5: the largest round step not above it is 20.
  const Axis flow = linear_axis(0, 150, 52, 344);
  EXPECT_EQ(ticks_of(flow), (std::vector<double>{0, 20, 40, 60, 80, 100, 120, 140, 160}));
  EXPECT_DOUBLE_EQ(flow.position(0), 52);
  EXPECT_DOUBLE_EQ(flow.position(160), 344);
  EXPECT_DOUBLE_EQ(flow.position(80), 198);
  // 6.9 / 4 = 1.725: steps of 1 from 53 to 60; drawn upwards.
  const Axis pressure = linear_axis(53.1, 60, 196, 12);
  EXPECT_EQ(ticks_of(pressure), (std::vector<double>{53, 54, 55, 56, 57, 58, 59, 60}));
  EXPECT_DOUBLE_EQ(pressure.position(60), 12);
  // A range of one value is widened around it.
  const Axis flat = linear_axis(30, 30, 0, 100);
  EXPECT_LT(flat.low, 30);
  EXPECT_GT(flat.high, 30);
}

TEST(ReportPieces, ADecadeAxisTicksItsDecadesAndTwoAndFiveWhenItSpansFew) {
  const Axis wide = decade_axis(0.03, 40, 0, 400);
  EXPECT_EQ(ticks_of(wide), (std::vector<double>{0.01, 0.1, 1, 10, 100}));
  EXPECT_DOUBLE_EQ(wide.position(1), 200);
  const Axis narrow = decade_axis(2, 40, 0, 100);
  EXPECT_EQ(ticks_of(narrow), (std::vector<double>{1, 2, 5, 10, 20, 50, 100}));
  EXPECT_NEAR(narrow.position(10), 50, 1e-12);
}

// Ranges that a case may give, down to ones narrower than the doubles' own spacing at their size,
// and up to ones of hundreds of decades.
TEST(ReportPieces, EveryAxisOfAFiniteRangeHasFewFiniteDistinctTicks) {
  constexpr double huge = std::numeric_limits<double>::max();
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  const struct {
    double smallest;
    double largest;
  } linear_ranges[] = {{3000, 3000},     {3000, std::nextafter(3000.0, 4000.0)},
                       {0, tiny},        {-tiny, tiny},
                       {-huge, huge},    {huge, huge},
                       {1e-300, 1e300},  {-1e-12, 1e-12},
                       {1e15, 1e15 + 2}, {2.5e9, 2.5e9 + 1e-6}};
  const auto check = [](const Axis& axis) {
    const std::vector<double> ticks = ticks_of(axis);
    ASSERT_GE(ticks.size(), 2u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_TRUE(std::isfinite(ticks[i]));
      EXPECT_TRUE(std::isfinite(axis.position(ticks[i])));
      if (i > 0) {
        EXPECT_LT(ticks[i - 1], ticks[i]);
      }
    }
  };
  for (const auto& range : linear_ranges) {
    SCOPED_TRACE(testing::Message() << range.smallest << " to " << range.largest);
    check(linear_axis(range.smallest, range.largest, 196, 12));
  }
  const struct {
    double smallest;
    double largest;
  } decade_ranges[] = {{tiny, huge}, {1e-300, 1e300}, {1e-11, 1e308}, {huge, huge}, {tiny, tiny}};
  for (const auto& range : decade_ranges) {
    SCOPED_TRACE(testing::Message() << range.smallest << " to " << range.largest);
    check(decade_axis(range.smallest, range.largest, 186, 22));
  }
}

}  // namespace

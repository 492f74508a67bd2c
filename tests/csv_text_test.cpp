#include "formats/csv_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "support/written_text.h"

namespace {

TEST(CsvText, QuotesOnlyCellsThatNeedIt) {
  const struct {
    const char* text;
    const char* cell;
  } cases[] = {
      {"", ""},
      {"PLANT 7", "PLANT 7"},
      {" spaced ", " spaced "},
      {"a,b", "\"a,b\""},
      {"6\" LINE", "\"6\"\" LINE\""},
      {"\"\"", "\"\"\"\"\"\""},
      // A line break is a control character: U+FFFD, with no need of quotes.
      {"two\nlines", "two\uFFFDlines"},
      {"cr\r", "cr\uFFFD"},
      // Bytes that are not UTF-8 become U+FFFD, in quotes or not.
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xFF,\"\xC3", "\"\uFFFD,\"\"\uFFFD\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(written_by(write_csv_cell, std::string_view(c.text)), c.cell) << c.text;
}

TEST(CsvText, WritesNumbersAndLeavesTheCellEmptyForNonFinite) {
  const struct {
    double value;
    const char* cell;
  } cases[] = {
      {1000, "1000"},
      {0.019, "0.019"},
      {std::numeric_limits<double>::infinity(), ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(written_by(write_csv_number, c.value), c.cell) << c.value;
}

}  // namespace

// Case cells into the job variables: which texts a number cell and a text cell take, and as what.
#include "cases/case_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "job.h"

namespace {

const InputColumn& elevation_column() {
  const InputColumn* column = input_column_named("elevation_change_ft");
  EXPECT_NE(column, nullptr);
  return *column;
}

struct NumberCell {
  const char* cell;
  double value;
};

// The decimal forms of C++ literals, with an optional sign of either kind; blanks around the
// number are trimmed. The values are the literals' own doubles.
const NumberCell taken_cells[] = {
    {"30", 30},
    {"+1.5", 1.5},
    {"-.5", -0.5},
    {"5.", 5},
    {".5e1", 5},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"2.5e-3", 0.0025},
    {" \t7 ", 7},
    {"0.1", 0.1},
    {"000000000000012.5", 12.5},
    {"123456789012345", 123456789012345},
    {"1234567890.123456789", 1234567890.123456789},
    {"123456789012345678901234567890", 123456789012345678901234567890.0},
    {"1.7976931348623157e308", 1.7976931348623157e308},
    {"4.9e-324", 4.9e-324},
};

TEST(CaseCells, ANumberCellIsADecimalWithAnOptionalSign) {
  for (const NumberCell& c : taken_cells) {
    SCOPED_TRACE(c.cell);
    job = JobVariables{};
    EXPECT_EQ(take_cell(elevation_column(), c.cell).view(), "");
    EXPECT_EQ(job.elevation_change_ft, c.value);
  }
  job = JobVariables{};
  ASSERT_EQ(take_cell(elevation_column(), "-0").view(), "");
  EXPECT_TRUE(std::signbit(job.elevation_change_ft)) << "-0 is the negative zero";
}

// Anything else refuses the row: the screens' D exponent, hexadecimal, infinities, NaN, numbers
// beyond the range of a double either way, and text around or inside the number.
TEST(CaseCells, EveryOtherNumberCellIsRefused) {
  for (const char* cell : {"+-1",       "-+1", "++1", "--1",   "+",   "-",           ".",    ".e1",
                           "e1",        "1e",  "1e+", "1.2.3", "1d3", "1D3",         "0x10", "inf",
                           "-infinity", "nan", "12A", "1 2",   "1,5", "\xEF\xBC\x91"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(take_cell(elevation_column(), cell).view(), "elevation_change_ft IS NOT A NUMBER");
  }
  // A number beyond what a double holds says so.
  for (const char* cell : {"1e309", "-1e999", "1e400", "1e-400", "2e-324"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(take_cell(elevation_column(), cell).view(),
              "elevation_change_ft IS OUT OF THE RANGE OF NUMBERS");
  }
}

// A text cell is UTF-8 of characters that code page 437 has, stored capitalised as their codes.
// Bytes that are not UTF-8, strictly, refuse the row like a character the screen lacks: an
// overlong form (C1 81 would be an overlong "A"), a surrogate, a character beyond U+10FFFF, one cut
// short.
TEST(CaseCells, ATextCellIsStrictUtf8OfCharactersTheScreenShows) {
  const InputColumn& project = *input_column_named("project");
  job = JobVariables{};
  ASSERT_EQ(take_cell(project, "plant \xC3\xA4 \xC2\xB0").view(), "");
  EXPECT_EQ(field_text(project).view(), "PLANT \x8E \xF8")
      << "code 142, capital A umlaut; 248, degree";
  for (const char* cell : {"\xC1\x81", "\xC0\xAF", "\xE0\x81\x81", "\xF0\x80\x81\x81",
                           "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "A\xE2\x82", "A\x80", "\xFF",
                           "\xF0\x9F\x98\x80", "tab\there"}) {
    SCOPED_TRACE(cell);
    job = JobVariables{};
    EXPECT_EQ(take_cell(project, cell).view(), "project HAS A CHARACTER THE SCREEN CANNOT SHOW");
  }
}

// A text cell fills at most its field's width in characters, ASCII or not, and every printable
// ASCII character is kept, its small letters capitalised.
TEST(CaseCells, ATextCellFillsAtMostItsFieldsWidth) {
  const InputColumn& project = *input_column_named("project");
  const auto width = static_cast<std::size_t>(project.field->width);
  const std::string printable = " !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~";
  std::string capitalised = printable;
  for (char& c : capitalised)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  struct Case {
    std::string cell;
    std::string stored;  // empty: refused
  };
  const std::string umlaut = "\xC3\xA4";  // one character, capitalised code 142
  const Case cases[] = {
      {printable.substr(0, width), capitalised.substr(0, width)},
      {std::string(width - 1, 'x') + umlaut, std::string(width - 1, 'X') + "\x8E"},
      {std::string(width + 1, 'x'), ""},
      {std::string(width, 'x') + umlaut, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    job = JobVariables{};
    const Text reason = take_cell(project, c.cell);
    if (c.stored.empty()) {
      EXPECT_EQ(reason.view(), "project IS LONGER THAN " + std::to_string(width) + " CHARACTERS");
    } else {
      EXPECT_EQ(reason.view(), "");
      EXPECT_EQ(field_text(project).view(), c.stored);
    }
  }
}

}  // namespace

// A set of bytes: printable ASCII from the space to the tilde, less the characters excluded, and
// a text in it only when every byte is.
#include <gtest/gtest.h>

#include <string_view>

#include "characters.h"

namespace {

TEST(ByteSet, PrintableAsciiLessTheExcludedHoldsEveryByteOfATextOrNot) {
  using namespace std::string_view_literals;
  constexpr ByteSet printable = printable_ascii_except("");
  constexpr ByteSet without_quotes = printable_ascii_except(",\"");
  const struct {
    std::string_view text;
    bool printable;
    bool without_quotes;
  } cases[] = {
      {"", true, true},
      {" ~", true, true},  // the first and the last printable character
      {"COOLING WATER", true, true},
      {"A,B", true, false},
      {"6\" LINE", true, false},
      {"TAB\tTAB", false, false},
      {"\x1F", false, false},
      {"\x7F", false, false},
      {"\xC3\x9C", false, false},  // UTF-8 beyond ASCII
      {"NUL\0"sv, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(all_in(c.text, printable), c.printable) << c.text;
    EXPECT_EQ(all_in(c.text, without_quotes), c.without_quotes) << c.text;
  }
}

}  // namespace

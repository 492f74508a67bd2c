// The one rule by which every output shows a text cell: what a terminal or a reader would act on
// or misread becomes U+FFFD, and every other character passes unchanged.
#include "formats/safe_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(SafeText, ReplacesControlsSeparatorsBidiControlsAndInvalidBytes) {
  const struct {
    std::string_view text;
    const char* shown;
  } cases[] = {
      {"PLANT 7 \xC3\xA9 \xE2\x82\xAC", "PLANT 7 \xC3\xA9 \xE2\x82\xAC"},
      {"\x1b]0;PWNED\x07", "\uFFFD]0;PWNED\uFFFD"},
      {"a\0b\tc\nd\re\x7f"sv, "a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFD"},
      // C1 controls, and the first character after them.
      {"\xC2\x85\xC2\x9F\xC2\xA0", "\uFFFD\uFFFD\xC2\xA0"},
      // The line and paragraph separators and the bidirectional controls, and their neighbours.
      {"\u2027\u2028\u2029\u202A\u202E\u202F", "\u2027\uFFFD\uFFFD\uFFFD\uFFFD\u202F"},
      {"\u2065\u2066\u2069\u206A", "\u2065\uFFFD\uFFFD\u206A"},
      {"\xFF\xC3", "\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(safe_text(c.text), c.shown);
  }
}

}  // namespace

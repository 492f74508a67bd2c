#include "formats/json_text.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "support/written_text.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct StringCase {
  std::string_view text;
  const char* json;
};

using namespace std::string_view_literals;

const StringCase string_cases[] = {
    {"", R"("")"},
    {"LINE 4 TO TANK", R"("LINE 4 TO TANK")"},
    {"say \"hi\"", R"("say \"hi\"")"},
    {"C:\\case", R"("C:\\case")"},
    // Control characters become U+FFFD, as in every output, and need no escape.
    {"\b\f\n\r\t", "\"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\""},
    {"a\0b"sv, "\"a\uFFFDb\""},
    {"/ \x7f \xC2\xB0"
     "F",
     "\"/ \uFFFD \xC2\xB0"
     "F\""},  // the solidus and UTF-8 pass unchanged
    // Bytes that are not UTF-8 become U+FFFD, between escapes too.
    {"\xC1\x81\\\xE2\x82\"\xFF", "\"\uFFFD\uFFFD\\\\\uFFFD\\\"\uFFFD\""},
};

TEST(JsonText, EscapesQuoteAndBackslashOfASafeText) {
  for (const StringCase& c : string_cases)
    EXPECT_EQ(written_by(write_json_string, c.text), c.json) << c.json;
}

TEST(JsonText, WritesNumbersAndNullForWhatJsonCannotHold) {
  const struct {
    double value;
    const char* json;
  } cases[] = {
      {9.56, "9.56"},     {-0.25, "-0.25"},    {1e21, "1e+21"},
      {infinity, "null"}, {-infinity, "null"}, {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(written_by(write_json_number, c.value), c.json) << c.value;
}

}  // namespace

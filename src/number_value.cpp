#include "number_value.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "characters.h"
#include "short_decimal.h"
#include "text.h"

namespace {

// Far beyond the range of a double, and short to write.
constexpr int largest_exponent = 99999;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_sign(char c) {
  return c == '+' || c == '-';
}

// A number may follow blanks and the line feeds of the built-in data.
bool is_space_before_number(char c) {
  return is_blank(c) || c == '\n';
}

bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The exponent at text[i], if one is there: "E" or "D", an optional sign and digits, saturating at
// largest_exponent. A letter without digits is not an exponent and gives 0.
int exponent_at(std::string_view text, std::size_t i) {
  if (i >= text.size() || !is_exponent_letter(text[i])) return 0;
  ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && is_sign(text[i])) ++i;
  int exponent = 0;
  for (; i < text.size() && is_digit(text[i]); ++i)
    exponent = std::min(exponent * 10 + (text[i] - '0'), largest_exponent);
  return negative ? -exponent : exponent;
}

// Copies the digits and the one point from text[i] on into mantissa and moves i past them.
// Returns the number of characters copied, or 0 when there is no digit among them.
int copy_mantissa(std::string_view text, std::size_t& i, char* mantissa) {
  int length = 0;
  bool any_digit = false;
  bool point_seen = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i]))
      any_digit = true;
    else if (text[i] == '.' && !point_seen)
      point_seen = true;
    else
      break;
    mantissa[length++] = text[i];
  }
  return any_digit ? length : 0;
}

}  // namespace

// The number is copied in the form from_chars reads, unsigned and with an "e" exponent, so that a
// text converts exactly as the same literal in the code does, whatever the locale. Only the first
// 255 characters, the capacity of every text of the program, are read.
double number_value(std::string_view text) {
  text = text.substr(0, Text::capacity);
  double plain = 0;
  if (short_decimal_value(text, plain)) return plain;
  std::size_t i = 0;
  while (i < text.size() && is_space_before_number(text[i])) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && is_sign(text[i])) ++i;

  char number[Text::capacity + 8];
  int length = copy_mantissa(text, i, number);
  if (length == 0) return 0;
  const int exponent = exponent_at(text, i);
  number[length++] = 'e';
  const char* end = std::to_chars(number + length, number + sizeof number, exponent).ptr;
  double magnitude = 0;
  if (std::from_chars(number, end, magnitude).ec == std::errc::result_out_of_range) {
    // At most 255 digits always fit a double, so only the exponent can take the number out of
    // range: upwards to infinity as an overflowing calculation does, downwards to zero.
    magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/number_text.h"

namespace {

// Beyond these the plain form would be mostly padding zeros.
constexpr int most_integer_positions = 17;
constexpr int most_decimal_positions = 16;

void append_plain_form(Text& text, const DecimalDigits& number) {
  for (int power = number.exponent; power >= 0; --power) text += digit_at_power(number, power);
  const int last_power = number.exponent - (number.count - 1);
  if (last_power >= 0) return;
  text += '.';
  for (int power = -1; power >= last_power; --power) text += digit_at_power(number, power);
}

// The exponent has its sign and at least two digits: 1.5E+20, 1E-17, 4.9E-324.
void append_exponent_form(Text& text, const DecimalDigits& number) {
  text += number.digits[0];
  if (number.count > 1) {
    text += '.';
    text += std::string_view(number.digits + 1, number.count - 1);
  }
  char exponent[8];
  std::snprintf(exponent, sizeof exponent, "E%+03d", number.exponent);
  text += exponent;
}

bool needs_exponent_form(const DecimalDigits& number) {
  const int integer_positions = number.exponent + 1;
  const int decimal_positions = number.count - 1 - number.exponent;
  return integer_positions > most_integer_positions || decimal_positions > most_decimal_positions;
}

Text free_format_of(const DecimalDigits& number) {
  Text text(number.negative ? "-" : " ");
  if (needs_exponent_form(number))
    append_exponent_form(text, number);
  else
    append_plain_form(text, number);
  text += ' ';
  return text;
}

Text without_trailing_blank(Text text) {
  text.pop_back();
  return text;
}

// "%" and the free format without its blanks, cut to the width.
Text overflow_form(double value, int max_width) {
  Text text("%");
  const Text free_text = free_format(value);
  text += free_text.view().substr(1, free_text.size() - 2);
  text.truncate(max_width);
  return text;
}

}  // namespace

Text free_format(double value) {
  if (std::isnan(value)) return " NAN ";
  if (std::isinf(value)) return value < 0 ? "-INF " : " INF ";
  return free_format_of(shown_digits(value));
}

Text free_format_within(double value, int max_width, int max_digits) {
  if (!std::isfinite(value)) return overflow_form(value, max_width);
  const DecimalDigits number = shown_digits(value);
  for (int kept = std::max(1, std::min(max_digits, number.count)); kept >= 1; --kept) {
    DecimalDigits rounded = number;
    round_to_digits(rounded, kept);
    Text text = without_trailing_blank(free_format_of(rounded));
    if (text.size() <= max_width) return text;
  }
  return overflow_form(value, max_width);
}

#include <cctype>
#include <cstdlib>

#include "screen/number_text.h"

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// The number is copied into a C string in the form strtod reads ("D" exponents become "E"), so
// that a text converts exactly as the same literal in the code does.
double number_value(std::string_view text) {
  char number[Text::capacity + 8];
  int length = 0;
  std::size_t i = 0;
  const auto take = [&](char c) {
    if (length < Text::capacity) number[length++] = c;
  };
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) take(text[i++]);
  bool any_digit = false;
  bool point_seen = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      any_digit = true;
    } else if (text[i] == '.' && !point_seen) {
      point_seen = true;
    } else {
      break;
    }
    take(text[i]);
  }
  if (!any_digit) return 0;
  if (i < text.size() && (std::toupper(static_cast<unsigned char>(text[i])) == 'E' ||
                          std::toupper(static_cast<unsigned char>(text[i])) == 'D')) {
    std::size_t j = i + 1;
    char exponent[16];
    int exponent_length = 0;
    exponent[exponent_length++] = 'E';
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
      exponent[exponent_length++] = text[j++];
    const std::size_t digits_start = j;
    while (j < text.size() && is_digit(text[j]) && exponent_length < 15)
      exponent[exponent_length++] = text[j++];
    if (j > digits_start)
      for (int k = 0; k < exponent_length; ++k) take(exponent[k]);
  }
  number[length] = '\0';
  return std::strtod(number, nullptr);
}

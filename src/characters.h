#pragma once
// The character-set rules every layer shares: a one-character key or choice in a set of them, and
// the capital a letter is stored as.
#include <string_view>

// True when ch is exactly one character and that character is in set.
bool char_in_set(std::string_view ch, std::string_view set);
// A letter typed into a field is stored as its capital: a to z and the seven accented lower-case
// letters of code page 437 (ä ö ü é ñ å ç); every other character stays as it is.
// Inline for ASCII, which every cell's text nearly always is.
char upper_cased_beyond_ascii(char c);
inline char upper_cased(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (static_cast<unsigned char>(c) < 0x80) return c;  // no other ASCII character has a capital
  return upper_cased_beyond_ascii(c);
}
// A blank around a cell's or a field's text: a space or a tab.
constexpr bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
// A text of blanks only, or none: an empty cell.
constexpr bool is_all_blank(std::string_view text) {
  for (const char c : text)
    if (!is_blank(c)) return false;
  return true;
}

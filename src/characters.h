#pragma once
// The character-set rules every layer shares: a one-character key or choice in a set of them, and
// the capital a letter is stored as.
#include <array>
#include <cstddef>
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

// A set of bytes as a table: a text's bytes are tested against it together, one load for each and
// no branch, several times faster than comparing each byte with each rule.
using ByteSet = std::array<bool, 256>;
// Printable ASCII, 0x20 to 0x7E, but the excluded characters.
constexpr ByteSet printable_ascii_except(std::string_view excluded) {
  ByteSet set{};
  for (int c = 0x20; c < 0x7F; ++c) set[static_cast<std::size_t>(c)] = true;
  for (const char c : excluded) set[static_cast<unsigned char>(c)] = false;
  return set;
}
// Whether every byte of the text is in the set.
inline bool all_in(std::string_view text, const ByteSet& set) {
  bool in = true;
  for (const char c : text) in &= set[static_cast<unsigned char>(c)];
  return in;
}

/*
 * Turns UTF-8 into code page 437 bytes, escaping it through shown_in_message first and then
 * looking up one code per character.
 */
#include "formats/screen_text.h"

#include "formats/message_text.h"
#include "platform/cp437.h"
#include "utf8.h"

bool screen_code_of(char32_t code_point, std::uint8_t& code) {
  if (code_point < 0x20) return false;
  // 0x7F is left to cp437_code_of, not passed through as ASCII.
  if (code_point < 0x7F) {
    code = static_cast<std::uint8_t>(code_point);
    return true;
  }
  return cp437_code_of(code_point, code);
}

std::string screen_bytes_of(std::string_view utf8) {
  const std::string shown = shown_in_message(utf8);
  std::string codes;
  for (std::size_t i = 0; i < shown.size();) {
    char32_t code_point = 0;
    std::uint8_t code = 0;
    // A failed decode skips the lookup and gives '?' as well.
    const bool has_code = next_code_point(shown, i, code_point) && screen_code_of(code_point, code);
    codes += has_code ? static_cast<char>(code) : '?';
  }
  return codes;
}

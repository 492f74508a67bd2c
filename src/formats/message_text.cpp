/*
 * Decodes the text piece by piece, copying each printable character and spelling out the bytes of
 * anything else in hex.
 */
#include "formats/message_text.h"

#include "utf8.h"

namespace {

bool is_control(char32_t code_point) {
  return code_point < 0x20 || code_point == 0x7F || (code_point >= 0x80 && code_point < 0xA0);
}

void append_escaped(std::string& shown, std::string_view bytes) {
  constexpr char hex[] = "0123456789abcdef";
  for (const char byte : bytes) {
    // A negative char would index outside hex; as unsigned, the byte 0x9B gives \x9b.
    const auto value = static_cast<unsigned char>(byte);
    shown += "\\x";
    shown += hex[value >> 4];
    shown += hex[value & 0xF];
  }
}

}  // namespace

std::string shown_in_message(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t code_point = 0;
    // The call moves i past what it read, so start to i covers exactly the bytes to copy or
    // escape.
    const bool character = next_code_point(text, i, code_point);
    const std::string_view bytes = text.substr(start, i - start);
    if (character && !is_control(code_point)) {
      shown += bytes;
    } else {
      append_escaped(shown, bytes);
    }
  }
  return shown;
}

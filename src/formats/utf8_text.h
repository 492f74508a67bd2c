#pragma once
// A stored text, code page 437, as UTF-8, in fixed storage.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cp437.h"
#include "text.h"
#include "utf8.h"

class Utf8Text {
 public:
  // Printable ASCII is its own glyph and its own UTF-8, so most texts are copied byte by byte.
  explicit Utf8Text(const Text& text) {
    for (int i = 0; i < text.size(); ++i) {
      const auto code = static_cast<std::uint8_t>(text[i]);
      if (is_printable_ascii(code)) {
        bytes_[length_++] = text[i];
      } else {
        append(cp437_glyph(code));
      }
    }
  }
  std::string_view view() const { return {bytes_, length_}; }

 private:
  static bool is_printable_ascii(std::uint8_t code) { return code >= 0x20 && code < 0x7F; }
  void append(char32_t c) {
    length_ = static_cast<std::size_t>(encode_utf8(c, bytes_ + length_) - bytes_);
  }
  char bytes_[Text::capacity * 3];  // the first length_ hold the text
  std::size_t length_ = 0;
};

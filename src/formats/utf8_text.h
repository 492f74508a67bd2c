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
  explicit Utf8Text(const Text& text) {
    for (int i = 0; i < text.size(); ++i) append(cp437_glyph(static_cast<std::uint8_t>(text[i])));
  }
  std::string_view view() const { return {bytes_, length_}; }

 private:
  void append(char32_t c) {
    length_ = static_cast<std::size_t>(encode_utf8(c, bytes_ + length_) - bytes_);
  }
  char bytes_[Text::capacity * 3];  // the first length_ hold the text
  std::size_t length_ = 0;
};

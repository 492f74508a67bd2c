#include "text.h"

void Text::assign(std::string_view s) {
  length_ = 0;
  *this += s;
}

void Text::push_back(char c) {
  if (length_ < capacity) chars_[length_++] = c;
}

void Text::pop_back() {
  if (length_ > 0) --length_;
}

void Text::truncate(int n) {
  if (n >= 0 && n < length_) length_ = static_cast<std::uint8_t>(n);
}

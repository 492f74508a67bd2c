#include "text.h"

#include <cstring>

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

// One copy rather than a store and a length update for each character; memmove, as the text may
// be appended to itself.
Text& Text::operator+=(std::string_view s) {
  const auto room = static_cast<std::size_t>(capacity - length_);
  const std::size_t count = s.size() < room ? s.size() : room;
  if (count == 0) return *this;  // an empty view may hold no pointer, which memmove may not take
  std::memmove(chars_ + length_, s.data(), count);
  length_ += static_cast<int>(count);
  return *this;
}

#include "text.h"

void Text::pop_back() {
  if (length_ > 0) --length_;
}

void Text::truncate(int n) {
  if (n >= 0 && n < length_) length_ = static_cast<std::uint8_t>(n);
}

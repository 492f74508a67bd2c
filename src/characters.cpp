#include "characters.h"

bool char_in_set(std::string_view ch, std::string_view set) {
  return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos;
}

char upper_cased_beyond_ascii(char c) {
  constexpr std::string_view small_accented = "\x84\x94\x81\x82\xA4\x86\x87";
  constexpr std::string_view capital_accented = "\x8E\x99\x9A\x90\xA5\x8F\x80";
  const std::size_t accented = small_accented.find(c);
  return accented == std::string_view::npos ? c : capital_accented[accented];
}

#include "entry/key_codes.h"

#include "platform/keyboard.h"

KeyCodes key_codes;

void init_key_codes() {}

int char_in_set(std::string_view ch, std::string_view set) {
  return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos ? 1 : 0;
}

void read_field_key(Text& key, int& is_exit, std::string_view, std::string_view, int) {
  const PcKey pressed = wait_for_key();
  key = std::string_view(pressed.chars, pressed.length);
  is_exit = 1;
}

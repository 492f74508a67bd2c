#include "entry/key_codes.h"

#include "platform/keyboard.h"

KeyCodes key_codes;

namespace {

constexpr std::string_view digits = "0123456789";

// Whether a one-character key is data for the field kind; exit keys are decided before this.
bool accepted_as_data(const Text& key, std::string_view field_kind, int no_point) {
  const bool numeric_kind = field_kind == "R" || field_kind == "I" || field_kind == "N";
  if (!numeric_kind) return true;
  if (char_in_set(key.view(), digits) == 1 || key == key_codes.key_backspace.view()) return true;
  return field_kind == "R" && no_point == 0 && key == ".";
}

}  // namespace

char upper_cased(char c) {
  constexpr std::string_view small_accented = "\x84\x94\x81\x82\xA4\x86\x87";
  constexpr std::string_view capital_accented = "\x8E\x99\x9A\x90\xA5\x8F\x80";
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const std::size_t accented = small_accented.find(c);
  return accented == std::string_view::npos ? c : capital_accented[accented];
}

void init_key_codes() {
  key_codes.key_f1 = ";";
  key_codes.key_f2 = "<";
  key_codes.key_f3 = "=";
  key_codes.key_f4 = ">";
  key_codes.key_f5 = "?";
  key_codes.key_f6 = "@";
  key_codes.key_f7 = "A";
  key_codes.key_f8 = "B";
  key_codes.key_f9 = "C";
  key_codes.key_f10 = "D";
  key_codes.key_enter = "\r";
  key_codes.key_backspace = "\b";
  key_codes.key_esc = "\x1B";
  key_codes.key_left = "K";
  key_codes.key_right = "M";
  key_codes.key_down = "P";
  key_codes.key_up = "H";
  key_codes.key_home = "G";
  key_codes.key_end = "O";
  key_codes.key_pgup = "I";
  key_codes.key_pgdn = "Q";
}

int char_in_set(std::string_view ch, std::string_view set) {
  return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos ? 1 : 0;
}

void read_field_key(Text& key, int& is_exit, std::string_view exit_keys,
                    std::string_view field_kind, int no_point) {
  is_exit = 0;
  for (;;) {
    key.clear();
    const PcKey pressed = wait_for_key();
    for (int i = 0; i < pressed.length; ++i) key.push_back(upper_cased(pressed.chars[i]));
    if (key.size() == 1) {
      Text enter_or_esc = key_codes.key_esc;
      enter_or_esc += key_codes.key_enter.view();
      if (char_in_set(key.view(), enter_or_esc.view()) == 1 &&
          char_in_set(key.view(), exit_keys) == 1) {
        is_exit = 1;
        return;
      }
      if (accepted_as_data(key, field_kind, no_point)) return;
    } else if (key.size() == 2) {
      // A function or cursor key counts by its code, and only as a way out of the field.
      key.assign(key.view().substr(1));
      if (char_in_set(key.view(), exit_keys) == 1) {
        is_exit = 1;
        return;
      }
    }
  }
}

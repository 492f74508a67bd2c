#include "platform/key_mapping.h"

// Only the KEY_* constants are used here; the function-like macros would clash with our names.
#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/cp437.h"

namespace {

constexpr char enter = 13;
constexpr char esc = 27;
constexpr char backspace = 8;
constexpr char tab = 9;
constexpr char delete_char = 127;
constexpr char f1_code = ';';  // F1 to F10 have the consecutive codes ';' to 'D'
constexpr char f10_code = 'D';

PcKey key_for_code(std::uint32_t key_code) {
  if (key_code >= static_cast<std::uint32_t>(KEY_F(1)) &&
      key_code <= static_cast<std::uint32_t>(KEY_F(10)))
    return PcKey::extended(static_cast<char>(f1_code + (key_code - KEY_F(1))));
  switch (key_code) {
    case KEY_UP:
      return PcKey::extended('H');
    case KEY_DOWN:
      return PcKey::extended('P');
    case KEY_LEFT:
      return PcKey::extended('K');
    case KEY_RIGHT:
      return PcKey::extended('M');
    case KEY_HOME:
    case KEY_A1:  // the keypad's corners
      return PcKey::extended('G');
    case KEY_END:
    case KEY_C1:
      return PcKey::extended('O');
    case KEY_PPAGE:
    case KEY_A3:
      return PcKey::extended('I');
    case KEY_NPAGE:
    case KEY_C3:
      return PcKey::extended('Q');
    case KEY_ENTER:
      return PcKey::plain(enter);
    case KEY_BACKSPACE:
      return PcKey::plain(backspace);
    default:
      return {};
  }
}

PcKey key_for_character(std::uint32_t character) {
  switch (character) {
    case '\r':
    case '\n':
      return PcKey::plain(enter);
    case esc:
      return PcKey::plain(esc);
    case backspace:
    case delete_char:
      return PcKey::plain(backspace);
    case tab:
      return PcKey::plain(tab);
    default:
      break;
  }
  // The glyphs of the control codes are not typed characters: ◘ must not act as Backspace.
  std::uint8_t code = 0;
  if (!cp437_code_of(static_cast<char32_t>(character), code)) return {};
  if (code < ' ' || code == delete_char) return {};
  return PcKey::plain(static_cast<char>(code));
}

}  // namespace

PcKey pc_key_for(const TerminalInput& input) {
  return input.is_key_code ? key_for_code(input.value) : key_for_character(input.value);
}

PcKey pc_key_for_escape_pair(const TerminalInput& next) {
  if (next.is_key_code) return {};
  if (next.value == '1') return PcKey::extended(f1_code);
  if (next.value == '0') return PcKey::extended(f10_code);
  return {};
}

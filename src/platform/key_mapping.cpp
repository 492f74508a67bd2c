#include "platform/key_mapping.h"

#include <string_view>

#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace {

constexpr char32_t delete_char = 127;

// xterm's modifier parameter is 1 + the sum of Shift 1, Alt 2, Ctrl 4 (and Meta 8).
struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

constexpr Modifiers no_modifier{};
constexpr Modifiers ctrl{false, false, true};

Modifiers modifiers_of(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0 || (bits & 8) != 0, (bits & 4) != 0};
}

// A key's codes alone and with Shift, Ctrl and Alt; where more than one is held, Alt counts
// before Ctrl before Shift, as with the PC's keyboard.
struct ModifiedKey {
  char plain, shift, ctrl, alt;
};

// The cursor and editing keys are the same with Shift, as on the PC.
constexpr ModifiedKey up{pc_code::up, pc_code::up, pc_code::ctrl_up, pc_code::alt_up};
constexpr ModifiedKey down{pc_code::down, pc_code::down, pc_code::ctrl_down, pc_code::alt_down};
constexpr ModifiedKey right{pc_code::right, pc_code::right, pc_code::ctrl_right,
                            pc_code::alt_right};
constexpr ModifiedKey left{pc_code::left, pc_code::left, pc_code::ctrl_left, pc_code::alt_left};
constexpr ModifiedKey home{pc_code::home, pc_code::home, pc_code::ctrl_home, pc_code::alt_home};
constexpr ModifiedKey end{pc_code::end, pc_code::end, pc_code::ctrl_end, pc_code::alt_end};
constexpr ModifiedKey pgup{pc_code::pgup, pc_code::pgup, pc_code::ctrl_pgup, pc_code::alt_pgup};
constexpr ModifiedKey pgdn{pc_code::pgdn, pc_code::pgdn, pc_code::ctrl_pgdn, pc_code::alt_pgdn};
constexpr ModifiedKey insert{pc_code::insert, pc_code::insert, pc_code::ctrl_insert,
                             pc_code::alt_insert};
constexpr ModifiedKey del{pc_code::del, pc_code::del, pc_code::ctrl_del, pc_code::alt_del};
constexpr ModifiedKey none{0, 0, 0, 0};

// F1 to F10: Shift, Ctrl and Alt each have their own ten codes.
ModifiedKey function_key(int number) {
  const int offset = number - 1;
  return {static_cast<char>(pc_code::f1 + offset), static_cast<char>(pc_code::shift_f1 + offset),
          static_cast<char>(pc_code::ctrl_f1 + offset),
          static_cast<char>(pc_code::alt_f1 + offset)};
}

PcKey modified(const ModifiedKey& key, Modifiers modifiers) {
  const char code = modifiers.alt     ? key.alt
                    : modifiers.ctrl  ? key.ctrl
                    : modifiers.shift ? key.shift
                                      : key.plain;
  return code == 0 ? PcKey{} : PcKey::extended(code);
}

// The finals shared by CSI and SS3: the cursor keys, Home, End and F1 to F4.
ModifiedKey key_of_letter(char final_byte) {
  switch (final_byte) {
    case 'A':
      return up;
    case 'B':
      return down;
    case 'C':
      return right;
    case 'D':
      return left;
    case 'H':
      return home;
    case 'F':
      return end;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return function_key(final_byte - 'P' + 1);
    default:
      return none;
  }
}

// ESC [ n ~ (VT220, xterm, PuTTY, rxvt, the Linux console, tmux, GNU screen).
ModifiedKey key_of_number(int number) {
  switch (number) {
    case 1:
    case 7:
      return home;
    case 2:
      return insert;
    case 3:
      return del;
    case 4:
    case 8:
      return end;
    case 5:
      return pgup;
    case 6:
      return pgdn;
    default:
      break;
  }
  if (number >= 11 && number <= 15) return function_key(number - 10);
  if (number >= 17 && number <= 21) return function_key(number - 11);
  return none;
}

// The numeric keypad in application mode, ESC O p to ESC O y and the rest: what is printed on
// the key.
PcKey keypad_key(char final_byte) {
  constexpr std::string_view finals = "pqrstuvwxynMkmjoXl";
  constexpr std::string_view printed = "0123456789.\r+-*/=,";
  const std::size_t at = finals.find(final_byte);
  return at == std::string_view::npos ? PcKey{} : PcKey::plain(printed[at]);
}

PcKey csi_key(const EscapeSequence& sequence) {
  const int first = sequence.parameters[0];
  const Modifiers modifiers = modifiers_of(sequence.parameters[1]);
  switch (sequence.final_byte) {
    case '~':
      return modified(key_of_number(first), modifiers);
    // rxvt marks Ctrl with "^", Ctrl+Shift with "@" and Shift with "$" in place of "~".
    case '^':
    case '@':
      return modified(key_of_number(first), ctrl);
    case '$':
      return modified(key_of_number(first), no_modifier);
    case 'Z':
      return PcKey::extended(pc_code::shift_tab);
    case 'a':  // rxvt's Shift with the cursor keys
    case 'b':
    case 'c':
    case 'd':
      return modified(key_of_letter(static_cast<char>(sequence.final_byte - 'a' + 'A')),
                      no_modifier);
    default:
      // A first parameter other than 1 makes a report, such as the cursor position ESC [ 12;40 R.
      if (first > 1) return {};
      return modified(key_of_letter(sequence.final_byte), modifiers);
  }
}

PcKey ss3_key(const EscapeSequence& sequence) {
  const char final_byte = sequence.final_byte;
  // rxvt's Ctrl with the cursor keys.
  if (final_byte >= 'a' && final_byte <= 'd')
    return modified(key_of_letter(static_cast<char>(final_byte - 'a' + 'A')), ctrl);
  const PcKey typed = keypad_key(final_byte);
  if (typed.length != 0) return typed;
  // Old xterms put the modifier straight after ESC O: ESC O 3 P.
  return modified(key_of_letter(final_byte), modifiers_of(sequence.parameters[0]));
}

}  // namespace

PcKey pc_key_for_sequence(const EscapeSequence& sequence) {
  if (sequence.unusual) return {};
  switch (sequence.kind) {
    case EscapeSequence::Kind::csi:
      return csi_key(sequence);
    case EscapeSequence::Kind::ss3:
      return ss3_key(sequence);
    case EscapeSequence::Kind::linux_function:
      if (sequence.final_byte < 'A' || sequence.final_byte > 'E') return {};
      return PcKey::extended(static_cast<char>(pc_code::f1 + (sequence.final_byte - 'A')));
  }
  return {};
}

PcKey pc_key_for_character(char32_t character) {
  switch (character) {
    case 0:
      return PcKey::extended(pc_code::ctrl_2);
    case '\r':
    case '\n':
      return PcKey::plain(pc_char::enter);
    case pc_char::backspace:
    case delete_char:
      return PcKey::plain(pc_char::backspace);
    default:
      break;
  }
  // Every other control character is data, as the PC delivers Ctrl-A as character 1.
  if (character < ' ') return PcKey::plain(static_cast<char>(character));
  std::uint8_t code = 0;
  if (!cp437_code_of(character, code)) return {};
  constexpr std::string_view editing_codes{"\0\b\t\r\x1B\x7F", 6};
  if (editing_codes.find(static_cast<char>(code)) != std::string_view::npos) return {};
  return PcKey::plain(static_cast<char>(code));
}

PcKey pc_key_for_alt(char32_t character) {
  if (character == '1') return PcKey::extended(pc_code::f1);
  if (character == '0') return PcKey::extended(pc_code::f10);
  return {};
}

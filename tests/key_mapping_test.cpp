#include "platform/key_mapping.h"

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

#include "support/memory_platform.h"

namespace {

TerminalInput key_code(int value) {
  return {true, static_cast<std::uint32_t>(value)};
}
TerminalInput character(char32_t value) {
  return {false, static_cast<std::uint32_t>(value)};
}

struct Case {
  const char* name;
  TerminalInput input;
  PcKey key;
};

TEST(KeyMapping, TerminalInputsBecomePcKeys) {
  const Case cases[] = {
      {"letter", character('a'), PcKey::plain('a')},
      {"capital", character('Z'), PcKey::plain('Z')},
      {"digit", character('7'), PcKey::plain('7')},
      {"blank", character(' '), PcKey::plain(' ')},
      {"tilde", character('~'), PcKey::plain('~')},
      {"a umlaut", character(U'ä'), PcKey::plain(static_cast<char>(132))},
      {"capital A umlaut", character(U'Ä'), PcKey::plain(static_cast<char>(142))},
      {"n tilde", character(U'ñ'), PcKey::plain(static_cast<char>(164))},
      {"degree sign", character(U'°'), PcKey::plain(static_cast<char>(248))},
      {"carriage return", character('\r'), keys::enter},
      {"line feed", character('\n'), keys::enter},
      {"keypad Enter", key_code(KEY_ENTER), keys::enter},
      {"Esc", character(27), keys::esc},
      {"Ctrl-H", character(8), keys::backspace},
      {"DEL", character(127), keys::backspace},
      {"Backspace key", key_code(KEY_BACKSPACE), keys::backspace},
      {"Tab", character('\t'), keys::tab},
      {"Up", key_code(KEY_UP), keys::up},
      {"Down", key_code(KEY_DOWN), keys::down},
      {"Left", key_code(KEY_LEFT), keys::left},
      {"Right", key_code(KEY_RIGHT), keys::right},
      {"Home", key_code(KEY_HOME), keys::home},
      {"End", key_code(KEY_END), keys::end},
      {"PgUp", key_code(KEY_PPAGE), keys::pgup},
      {"PgDn", key_code(KEY_NPAGE), keys::pgdn},
      {"keypad 7", key_code(KEY_A1), keys::home},
      {"keypad 9", key_code(KEY_A3), keys::pgup},
      {"keypad 1", key_code(KEY_C1), keys::end},
      {"keypad 3", key_code(KEY_C3), keys::pgdn},
      {"F1", key_code(KEY_F(1)), keys::f1},
      {"F2", key_code(KEY_F(2)), keys::f2},
      {"F9", key_code(KEY_F(9)), keys::f9},
      {"F10", key_code(KEY_F(10)), keys::f10},
  };
  for (const Case& c : cases) EXPECT_EQ(pc_key_for(c.input), c.key) << c.name;
}

TEST(KeyMapping, InputsWithoutAPcKeyGiveNone) {
  const Case cases[] = {
      {"F11", key_code(KEY_F(11)), {}},
      {"F12", key_code(KEY_F(12)), {}},
      {"Shift-Tab", key_code(KEY_BTAB), {}},
      {"resize", key_code(KEY_RESIZE), {}},
      {"mouse", key_code(KEY_MOUSE), {}},
      {"Ctrl-A", character(1), {}},
      {"NUL", character(0), {}},
      {"C1 control", character(0x85), {}},
      {"euro sign", character(U'€'), {}},
      {"CJK ideograph", character(U'水'), {}},
      // The glyphs the PC shows for control codes are not those keys: ◘ is not Backspace.
      {"inverse bullet", character(U'◘'), {}},
      {"smiley", character(U'☺'), {}},
      {"house", character(U'⌂'), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pc_key_for(c.input).length, 0) << c.name;
}

TEST(KeyMapping, AltOneAndAltZeroStandInForF1AndF10) {
  EXPECT_EQ(pc_key_for_escape_pair(character('1')), keys::f1);
  EXPECT_EQ(pc_key_for_escape_pair(character('0')), keys::f10);
  const TerminalInput separate_keys[] = {character('2'), character('x'), character(27),
                                         key_code(KEY_UP), key_code('1')};
  for (const TerminalInput& next : separate_keys)
    EXPECT_EQ(pc_key_for_escape_pair(next).length, 0) << next.value;
}

}  // namespace

#pragma once
// The key vocabulary: one-character key codes naming the keys, and the key reader under every
// input field. A key that produces a character is named by that character, a function or cursor
// key by its PC key code; a set of keys is the concatenation of their codes.
#include <string_view>

#include "characters.h"
#include "entry_kind.h"
#include "platform/pc_keys.h"
#include "text.h"

// The one-character key code of a PC key character or code. Each code's character is a constant
// of its own, so the code is a constant too and needs no setting up.
template <char code>
inline constexpr char key_code_character = code;
template <char code>
inline constexpr std::string_view key_code{&key_code_character<code>, 1};

inline constexpr std::string_view key_f1 = key_code<pc_code::f1>;
inline constexpr std::string_view key_f2 = key_code<pc_code::f1 + 1>;
inline constexpr std::string_view key_f3 = key_code<pc_code::f1 + 2>;
inline constexpr std::string_view key_f4 = key_code<pc_code::f1 + 3>;
inline constexpr std::string_view key_f5 = key_code<pc_code::f1 + 4>;
inline constexpr std::string_view key_f6 = key_code<pc_code::f1 + 5>;
inline constexpr std::string_view key_f7 = key_code<pc_code::f1 + 6>;
inline constexpr std::string_view key_f8 = key_code<pc_code::f1 + 7>;
inline constexpr std::string_view key_f9 = key_code<pc_code::f1 + 8>;
inline constexpr std::string_view key_f10 = key_code<pc_code::f10>;
inline constexpr std::string_view key_enter = key_code<pc_char::enter>;
inline constexpr std::string_view key_backspace = key_code<pc_char::backspace>;
inline constexpr std::string_view key_esc = key_code<pc_char::esc>;
inline constexpr std::string_view key_left = key_code<pc_code::left>;
inline constexpr std::string_view key_right = key_code<pc_code::right>;
inline constexpr std::string_view key_down = key_code<pc_code::down>;
inline constexpr std::string_view key_up = key_code<pc_code::up>;
inline constexpr std::string_view key_home = key_code<pc_code::home>;
inline constexpr std::string_view key_end = key_code<pc_code::end>;
inline constexpr std::string_view key_pgup = key_code<pc_code::pgup>;
inline constexpr std::string_view key_pgdn = key_code<pc_code::pgdn>;
// Delete, a key of every field, comes whole, as the PC gives it (character 0 and its code), so
// that it is no character a field takes.
inline constexpr char delete_key_characters[] = {0, pc_code::del};
inline constexpr std::string_view key_delete{delete_key_characters, 2};

// Waits for a key the field accepts; key gets its code, is_exit true for an exit key. A text or a
// choice takes every character key, a real or an integer field only digits and Backspace, and a
// real field also "."; digits_only keeps any field to digits and Backspace (a text of digits, a
// real field whose point is typed). Delete, which empties any field, comes as key_delete. Keys the
// field does not accept are dropped without a signal.
void read_field_key(Text& key, bool& is_exit, std::string_view exit_keys, EntryKind kind,
                    bool digits_only);

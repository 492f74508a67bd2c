#pragma once
// What the terminal sends, turned into the keys of the PC keyboard: characters, and the escape
// sequences of the function, cursor and keypad keys as the common terminals send them.
#include <cstdint>

#include "platform/platform.h"

// A complete escape sequence by its parts: ESC [ (CSI) or ESC O (SS3), numeric parameters, and
// the final byte. Linux's console sends F1 to F5 as ESC [ [ A to E.
struct EscapeSequence {
  enum class Kind { csi, ss3, linux_function };
  Kind kind = Kind::csi;
  int parameters[2] = {};  // the first two, 0 where missing
  bool unusual = false;    // private markers or intermediate bytes: a report, not a key
  char final_byte = 0;
};

// The PC key a sequence stands for; a key of length 0 for a sequence to be swallowed.
PcKey pc_key_for_sequence(const EscapeSequence& sequence);
// The PC key a typed character stands for; length 0 when it stands for none (a character code
// page 437 does not have, or the glyph of an editing key, which must not act as that key).
PcKey pc_key_for_character(char32_t character);
// Esc and a character sent together, as terminals send Alt: Alt+1 and Alt+0 stand in for F1 and
// F10, which many terminal emulators keep for themselves; the others have no use.
PcKey pc_key_for_alt(char32_t character);

#pragma once
// Terminal input as ncursesw reports it, turned into the keys of the PC keyboard.
#include <cstdint>

#include "platform/platform.h"

// One input from wget_wch: a key code (KEY_UP, KEY_F(1), ...) or a wide character.
struct TerminalInput {
  bool is_key_code = false;
  std::uint32_t value = 0;
};

// The PC key an input stands for; a key of length 0 when it stands for none (unknown key codes,
// control characters without a PC key, characters code page 437 does not have).
PcKey pc_key_for(const TerminalInput& input);

// Esc followed at once by another input: Alt+1 and Alt+0 stand in for F1 and F10, which many
// terminal emulators keep for themselves. A key of length 0 when the two are separate keys.
PcKey pc_key_for_escape_pair(const TerminalInput& next);

#pragma once
// The real terminal's input: bytes read from standard input as they arrive, each with its
// arrival time, and decoded into keys.
#include <cstdint>

#include "platform/platform.h"

// utf8: the locale's character set; escape_delay: how long an Esc waits for what follows, in ms.
void terminal_input_start(bool utf8, int escape_delay);
// Takes in what the terminal has sent so far. Throws TerminalEnd when the terminal is gone.
void terminal_read_input();
// The next key decoded from what has been read; false when none is complete yet.
bool terminal_decoded_key(PcKey& key);
// How long the key wait may block before a waiting Esc must become a key: -1 for no limit.
int terminal_input_timeout_ms();
// Milliseconds on the steady clock.
std::int64_t terminal_clock_ms();

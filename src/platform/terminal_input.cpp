// Keys from the real terminal. Input is read without waiting; the key wait blocks in poll (see
// terminal_signals.cpp) until input or a signal arrives.
#include <curses.h>

#include "platform/key_mapping.h"
#include "platform/platform.h"
#include "platform/terminal_parts.h"

namespace {

constexpr std::uint32_t esc = 27;

// An input read after an Esc that turned out to be a key of its own.
struct InputState {
  bool has_pending = false;
  TerminalInput pending;
};

InputState input_state;

bool read_input(TerminalInput& input) {
  if (input_state.has_pending) {
    input_state.has_pending = false;
    input = input_state.pending;
    return true;
  }
  wint_t value = 0;
  const int status = wget_wch(stdscr, &value);
  if (status == ERR) return false;
  input = {status == KEY_CODE_YES, static_cast<std::uint32_t>(value)};
  return true;
}

// ncurses has already waited the Esc delay for what follows an Esc, so whatever came within it
// is there to read now.
PcKey key_after_escape() {
  TerminalInput next;
  if (!read_input(next)) return pc_key_for({false, esc});
  const PcKey pair = pc_key_for_escape_pair(next);
  if (pair.length != 0) return pair;
  input_state = {true, next};
  return pc_key_for({false, esc});
}

// The next key typed, if any. While the terminal is too small the screen cannot be seen, so what
// is typed then is dropped.
bool read_key(PcKey& key) {
  TerminalInput input;
  while (read_input(input)) {
    if (!terminal_large_enough()) continue;
    key = (!input.is_key_code && input.value == esc) ? key_after_escape() : pc_key_for(input);
    if (key.length != 0) return true;
  }
  return false;
}

void take_signals_and_redraw() {
  if (terminal_take_signals()) terminal_show_screen();
}

}  // namespace

bool platform_poll_key(PcKey& key) {
  take_signals_and_redraw();
  return read_key(key);
}

PcKey platform_wait_key() {
  terminal_take_signals();
  terminal_show_screen();
  for (;;) {
    PcKey key;
    if (read_key(key)) return key;
    terminal_block_until_input_or_signal();
    take_signals_and_redraw();
  }
}

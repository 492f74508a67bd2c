#pragma once
// The real terminal's signals. Ctrl-C, SIGTERM and SIGHUP, and the terminal's size changes, are
// only noted by their handlers, which wake the key wait; the program acts on them at its next
// platform call, ending through main. Every other signal that would end the program gives the
// terminal back at once and then ends it as it would have.
#include <termios.h>

// Installed before ncurses starts, so that ncurses leaves these signals to us.
void terminal_install_signal_handlers();
void terminal_restore_signal_handlers();
// What a signal that ends the program restores: the terminal's settings from before the program
// changed them, and the bytes that take it out of the program's modes (the alternate screen, the
// keypad's application mode).
void terminal_keep_for_restoring(const termios& settings, const char* mode_reset);
// Puts back the settings kept; writes nothing, so it works while the output is blocked.
void terminal_restore_settings();
// Blocks until input waits on standard input, a signal has arrived or timeout_ms have passed
// (-1: no time limit). Uses no CPU meanwhile.
void terminal_block_until_input_or_signal(int timeout_ms);
// Acts on the signals noted since the last call: Ctrl-C, SIGTERM and SIGHUP throw TerminalEnd
// with 128 + the signal. True when the terminal has changed its size, which is then taken over.
bool terminal_take_signals();

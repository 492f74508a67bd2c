#pragma once
// The parts of the real terminal platform and what they share. Internal to terminal*.cpp.

// Signals: Ctrl-C, SIGTERM and SIGHUP, and the terminal's size changes. Their handlers only take
// note and wake the key wait; the program acts on them at its next platform call.
void terminal_install_signal_handlers();
void terminal_restore_signal_handlers();
// Blocks until input waits on standard input or a signal has arrived (no time limit, no CPU).
void terminal_block_until_input_or_signal();
// Acts on the signals noted since the last call: Ctrl-C ends the program (throws ProgramEnd),
// SIGTERM and SIGHUP give the terminal back and exit with 128 + the signal. True when the
// terminal has changed its size, which is then taken over.
bool terminal_take_signals();

// Screen.
void terminal_init_colours();
bool terminal_large_enough();
// Writes the whole screen (or the size notice) and lets ncurses send what changed.
void terminal_show_screen();

#pragma once
// The small interface to the machine: the real terminal (terminal*.cpp, linked into the program)
// or the in-memory platform of the tests. Only the platform knows how the video memory reaches
// the user and where keys come from.
#include <cstdint>

// A key as the PC keyboard delivers it: one character, or character 0 and the key's code.
struct PcKey {
  std::uint8_t length = 0;  // 0: no key
  char chars[2] = {};

  static PcKey plain(char c) { return {1, {c, 0}}; }
  static PcKey extended(char code) { return {2, {0, code}}; }
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

// The terminal session is over: Ctrl-C, SIGTERM or SIGHUP ended it, or the terminal went away.
// Any platform call may throw it; main gives the terminal back and exits with the status.
struct TerminalEnd {
  int exit_status;  // 128 + the signal; 129 (as SIGHUP) for a terminal gone
};

// Whether the terminal's type can be used, told on stderr when not; nothing is written to the
// terminal, and nothing is kept.
bool platform_terminal_usable();
// Takes over the terminal; false (with a message on stderr) when it cannot.
bool platform_start();
// Gives the terminal back as it was. Safe to call more than once.
void platform_stop();
// Shows what changed in the video memory since the last present.
void platform_present();
// Shows one frame of an animation (a window growing from its centre) so that it can be seen.
void platform_animation_frame();
// Returns at once: true with a key, or false when none is waiting.
bool platform_poll_key(PcKey& key);
// Presents the screen, then blocks until a key arrives (no busy waiting).
PcKey platform_wait_key();
// The speaker's short tone.
void platform_beep();
// Waits the given number of clock ticks, 18.2 per second.
void platform_sleep_ticks(int ticks);

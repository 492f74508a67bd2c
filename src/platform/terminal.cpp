// The real terminal, through ncursesw: start and stop, presenting, keys, the speaker and the
// clock.
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <curses.h>
#include <term.h>

#include "platform/key_decoder.h"
#include "platform/platform.h"
#include "platform/terminal_input.h"
#include "platform/terminal_screen.h"
#include "platform/terminal_signals.h"

namespace {

constexpr double ticks_per_second = 18.2;
constexpr int animation_frame_pause_ms = 8;

SCREEN* terminal_screen = nullptr;

bool locale_is_utf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool has_capability(const char* name) {
  const char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

void append_capability(char* to, std::size_t size, const char* name) {
  if (has_capability(name)) std::strncat(to, tigetstr(name), size - std::strlen(to) - 1);
}

// Ctrl-S and Ctrl-Q are keys, not flow control: the program must never freeze its own output.
void switch_off_flow_control() {
  termios settings{};
  if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  def_prog_mode();
}

// The bytes that leave the alternate screen and the keypad's application mode, and show the
// cursor in plain colours, for a signal that ends the program without ncurses.
void keep_mode_reset(const termios& settings) {
  static char mode_reset[256];
  mode_reset[0] = '\0';
  static constexpr const char* names[] = {"sgr0", "cnorm", "rmkx", "rmcup"};
  for (const char* name : names) append_capability(mode_reset, sizeof mode_reset, name);
  terminal_keep_for_restoring(settings, mode_reset);
}

void configure_terminal(const termios& settings) {
  cbreak();  // Ctrl-C and Ctrl-Z stay signals
  noecho();
  nonl();  // Enter arrives as a carriage return, as on the PC
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // only for the keypad's application mode: keys are decoded here
  typeahead(-1);         // input is read here, so every update is drawn whole
  curs_set(1);
  switch_off_flow_control();
  keep_mode_reset(settings);
  terminal_init_screen(locale_is_utf8());
  terminal_input_start(locale_is_utf8(), escape_delay_ms(std::getenv("ESCDELAY")));
}

void refuse_terminal(const char* reason) {
  const char* term = std::getenv("TERM");
  std::fprintf(stderr, "kalvor: cannot use the terminal type \"%s\"%s\n", term ? term : "", reason);
}

void take_signals_and_redraw() {
  if (terminal_take_signals()) terminal_show_screen();
}

// Sleeps the whole time, taking in the keys and acting on the signals that come in meanwhile.
void pause_for(int milliseconds) {
  const std::int64_t until = terminal_clock_ms() + milliseconds;
  for (std::int64_t now = terminal_clock_ms(); now < until; now = terminal_clock_ms()) {
    terminal_block_until_input_or_signal(static_cast<int>(until - now));
    terminal_read_input();
    take_signals_and_redraw();
  }
}

}  // namespace

bool platform_terminal_usable() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    refuse_terminal("");
    return false;
  }
  const bool addressing = has_capability("cup");
  del_curterm(cur_term);
  if (!addressing) refuse_terminal(": no cursor addressing");
  return addressing;
}

bool platform_start() {
  // Only the character type follows the user's locale: numbers keep their decimal point.
  std::setlocale(LC_CTYPE, "");
  termios settings{};
  tcgetattr(STDIN_FILENO, &settings);
  terminal_install_signal_handlers();
  use_env(FALSE);  // the size comes from the terminal, never from LINES and COLUMNS
  use_tioctl(TRUE);
  terminal_screen = newterm(nullptr, stdout, stdin);
  if (terminal_screen == nullptr) {
    terminal_restore_signal_handlers();
    refuse_terminal("");
    return false;
  }
  set_term(terminal_screen);
  if (!has_capability("cup")) {
    platform_stop();
    refuse_terminal(": no cursor addressing");
    return false;
  }
  configure_terminal(settings);
  return true;
}

void platform_stop() {
  if (terminal_screen == nullptr) return;
  endwin();
  delscreen(terminal_screen);
  terminal_screen = nullptr;
  terminal_restore_settings();  // ncurses's own may have gone to a blocked or lost output
  terminal_restore_signal_handlers();
}

void platform_present() {
  take_signals_and_redraw();
  terminal_show_screen();
}

void platform_animation_frame() {
  platform_present();
  pause_for(animation_frame_pause_ms);
}

bool platform_poll_key(PcKey& key) {
  take_signals_and_redraw();
  return terminal_decoded_key(key);
}

PcKey platform_wait_key() {
  platform_present();
  for (;;) {
    PcKey key;
    if (terminal_decoded_key(key)) return key;
    terminal_block_until_input_or_signal(terminal_input_timeout_ms());
    take_signals_and_redraw();
  }
}

void platform_beep() {
  beep();
}

void platform_sleep_ticks(int ticks) {
  if (ticks <= 0) return;
  platform_present();
  pause_for(static_cast<int>(ticks * 1000 / ticks_per_second));
}

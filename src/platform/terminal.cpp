// The real terminal, through ncursesw: start and stop, presenting, the speaker and the clock.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <curses.h>

#include "platform/platform.h"
#include "platform/terminal_parts.h"

namespace {

constexpr int esc_delay_ms = 25;  // ncurses's own second makes a lone Esc feel broken
constexpr double ticks_per_second = 18.2;
constexpr long animation_frame_pause_ns = 8'000'000;

SCREEN* terminal_screen = nullptr;

void configure_terminal() {
  cbreak();  // Ctrl-C and Ctrl-Z stay signals
  noecho();
  nonl();  // Enter arrives as a carriage return, as on the PC
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  curs_set(1);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(esc_delay_ms);
  terminal_init_colours();
}

// Sleeps the whole time, acting on the signals that come in meanwhile.
void pause_for(long nanoseconds) {
  timespec remaining{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
  while (clock_nanosleep(CLOCK_MONOTONIC, 0, &remaining, &remaining) == EINTR) {
    if (terminal_take_signals()) terminal_show_screen();
  }
}

}  // namespace

bool platform_start() {
  // Only the character type follows the user's locale: numbers keep their decimal point.
  std::setlocale(LC_CTYPE, "");
  terminal_install_signal_handlers();
  terminal_screen = newterm(nullptr, stdout, stdin);
  if (terminal_screen == nullptr) {
    terminal_restore_signal_handlers();
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "kalvor: cannot use the terminal type \"%s\"\n", term ? term : "");
    return false;
  }
  set_term(terminal_screen);
  configure_terminal();
  return true;
}

void platform_stop() {
  if (terminal_screen == nullptr) return;
  endwin();
  delscreen(terminal_screen);
  terminal_screen = nullptr;
  terminal_restore_signal_handlers();
}

void platform_present() {
  terminal_take_signals();
  terminal_show_screen();
}

void platform_animation_frame() {
  platform_present();
  pause_for(animation_frame_pause_ns);
}

void platform_beep() {
  beep();
}

void platform_sleep_ticks(int ticks) {
  if (ticks <= 0) return;
  platform_present();
  pause_for(static_cast<long>(ticks * 1e9 / ticks_per_second));
}

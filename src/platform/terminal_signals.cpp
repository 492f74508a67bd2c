// Signal handling of the real terminal: a self-pipe, so that a signal that arrives just before the
// key wait blocks still wakes it.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <curses.h>

#include "platform/platform.h"
#include "platform/terminal_parts.h"
#include "services/restart.h"

namespace {

constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH};
constexpr int handled_count = sizeof handled_signals / sizeof handled_signals[0];

struct SignalState {
  int wake_pipe[2] = {-1, -1};
  struct sigaction previous[handled_count] = {};
};

SignalState signal_state;
volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t terminating_signal = 0;
volatile std::sig_atomic_t resized = 0;

void note_signal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGINT) interrupted = 1;
  if (signal_number == SIGTERM || signal_number == SIGHUP) terminating_signal = signal_number;
  if (signal_number == SIGWINCH) resized = 1;
  const char wake = 1;
  [[maybe_unused]] const ssize_t written = write(signal_state.wake_pipe[1], &wake, 1);
  errno = saved_errno;
}

void drain_wake_pipe() {
  char bytes[64];
  while (read(signal_state.wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

void take_new_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  resize_term(size.ws_row, size.ws_col);
  clearok(curscr, TRUE);  // the emulator may have rearranged what it showed
}

}  // namespace

// Installed before ncurses starts, so that ncurses leaves these signals to us.
void terminal_install_signal_handlers() {
  if (pipe2(signal_state.wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
  struct sigaction action = {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the key wait must wake
  for (int i = 0; i < handled_count; ++i)
    sigaction(handled_signals[i], &action, &signal_state.previous[i]);
}

void terminal_restore_signal_handlers() {
  if (signal_state.wake_pipe[0] < 0) return;
  for (int i = 0; i < handled_count; ++i)
    sigaction(handled_signals[i], &signal_state.previous[i], nullptr);
  close(signal_state.wake_pipe[0]);
  close(signal_state.wake_pipe[1]);
  signal_state = SignalState{};
}

void terminal_block_until_input_or_signal() {
  pollfd sources[2] = {{STDIN_FILENO, POLLIN, 0}, {signal_state.wake_pipe[0], POLLIN, 0}};
  poll(sources, 2, -1);
}

bool terminal_take_signals() {
  drain_wake_pipe();
  if (terminating_signal != 0) {
    const int signal_number = terminating_signal;
    platform_stop();
    std::exit(128 + signal_number);
  }
  if (interrupted != 0) {
    interrupted = 0;
    throw ProgramEnd{};
  }
  if (resized == 0) return false;
  resized = 0;
  take_new_size();
  return true;
}

// Keys from the real terminal. Standard input is read without blocking whenever the program
// looks for keys and while it pauses, so that each byte's arrival time is known; the key wait
// blocks in poll (see terminal_signals.cpp) until input or a signal arrives.
#include "platform/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/key_decoder.h"
#include "platform/terminal_screen.h"

namespace {

constexpr int byte_capacity = 4096;
constexpr int terminal_gone_status = 129;  // as if SIGHUP had come

struct TimedByte {
  std::int64_t arrival_ms;
  std::uint8_t byte;
};

struct InputState {
  KeyDecoder decoder{true, 0};
  TimedByte bytes[byte_capacity] = {};
  int start = 0;
  int count = 0;
};

InputState input;

bool input_waiting() {
  pollfd source{STDIN_FILENO, POLLIN, 0};
  return poll(&source, 1, 0) > 0;
}

void store(const std::uint8_t* bytes, int count, std::int64_t arrival_ms) {
  for (int i = 0; i < count; ++i) {
    input.bytes[(input.start + input.count) % byte_capacity] = {arrival_ms, bytes[i]};
    ++input.count;
  }
}

bool take_stored(TimedByte& stored) {
  if (input.count == 0) return false;
  stored = input.bytes[input.start];
  input.start = (input.start + 1) % byte_capacity;
  --input.count;
  return true;
}

bool take_decoded(PcKey& key) {
  // While the terminal is too small the screen cannot be seen, so what is typed then is dropped.
  while (input.decoder.next_key(key))
    if (terminal_large_enough()) return true;
  return false;
}

}  // namespace

std::int64_t terminal_clock_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void terminal_input_start(bool utf8, int escape_delay) {
  input.decoder = KeyDecoder(utf8, escape_delay);
  input.start = input.count = 0;
}

void terminal_read_input() {
  while (input.count < byte_capacity && input_waiting()) {
    std::uint8_t bytes[256];
    const int room = byte_capacity - input.count;
    const ssize_t count = read(STDIN_FILENO, bytes, room < 256 ? room : 256);
    if (count > 0) {
      store(bytes, static_cast<int>(count), terminal_clock_ms());
      continue;
    }
    // End of file or an error on a terminal that said it had input: the terminal is gone.
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) throw TerminalEnd{terminal_gone_status};
    return;
  }
}

bool terminal_decoded_key(PcKey& key) {
  if (input.count == 0) terminal_read_input();
  TimedByte stored{};
  for (;;) {
    if (take_decoded(key)) return true;
    if (!take_stored(stored)) break;
    input.decoder.take_byte(stored.byte, stored.arrival_ms);
  }
  input.decoder.take_time(terminal_clock_ms());
  return take_decoded(key);
}

int terminal_input_timeout_ms() {
  std::int64_t deadline = 0;
  if (!input.decoder.waiting_until(deadline)) return -1;
  const std::int64_t left = deadline + 1 - terminal_clock_ms();
  return left > 0 ? static_cast<int>(left) : 0;
}

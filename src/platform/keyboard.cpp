#include "platform/keyboard.h"

#include <array>

#include "platform/pc_keys.h"

namespace {

constexpr int typeahead_capacity = 4096;  // a long paste, all of it

struct Trap {
  TrapHandler handler = nullptr;  // null: not armed
  bool running = false;
  bool pending = false;
};

struct KeyboardState {
  std::array<PcKey, typeahead_capacity> typeahead{};
  int typeahead_start = 0;
  int typeahead_count = 0;
  std::array<Trap, 2> traps{};  // indexed by TrappedKey
};

KeyboardState keyboard;

Trap& trap_of(TrappedKey key) {
  return keyboard.traps[static_cast<int>(key)];
}

// Marks the trap of a trapped key pending; false for every other key.
bool take_out_trapped(const PcKey& key) {
  if (key.length != 2 || key.chars[0] != 0) return false;
  Trap* trap = nullptr;
  if (key.chars[1] == pc_code::f1) trap = &trap_of(TrappedKey::f1);
  if (key.chars[1] == pc_code::f10) trap = &trap_of(TrappedKey::f10);
  if (trap == nullptr || trap->handler == nullptr) return false;
  trap->pending = true;
  return true;
}

// A full typeahead buffer drops further keys with a beep each, as the PC's keyboard buffer does.
void push_typeahead(const PcKey& key) {
  if (keyboard.typeahead_count == typeahead_capacity) {
    platform_beep();
    return;
  }
  const int end = (keyboard.typeahead_start + keyboard.typeahead_count) % typeahead_capacity;
  keyboard.typeahead[end] = key;
  ++keyboard.typeahead_count;
}

bool pop_typeahead(PcKey& key) {
  if (keyboard.typeahead_count == 0) return false;
  key = keyboard.typeahead[keyboard.typeahead_start];
  keyboard.typeahead_start = (keyboard.typeahead_start + 1) % typeahead_capacity;
  --keyboard.typeahead_count;
  return true;
}

void collect_typed_keys() {
  PcKey key;
  while (platform_poll_key(key))
    if (!take_out_trapped(key)) push_typeahead(key);
}

// Clears the running mark however the handler ends (a restart leaves it by an exception).
struct RunningMark {
  Trap& trap;
  explicit RunningMark(Trap& t) : trap(t) { trap.running = true; }
  ~RunningMark() { trap.running = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
};

bool run_one_pending_handler() {
  for (Trap& trap : keyboard.traps) {
    if (trap.handler == nullptr || !trap.pending || trap.running) continue;
    trap.pending = false;
    RunningMark mark(trap);
    trap.handler();
    return true;
  }
  return false;
}

}  // namespace

void arm_trap(TrappedKey key, TrapHandler handler) {
  trap_of(key).handler = handler;
}

void trap_point() {
  collect_typed_keys();
  while (run_one_pending_handler()) {
  }
}

namespace {

// Waits for a key that is not trapped; with run_handlers, every round is a trap point.
PcKey next_untrapped_key(bool run_handlers) {
  for (;;) {
    if (run_handlers)
      trap_point();
    else
      collect_typed_keys();
    PcKey key;
    if (pop_typeahead(key)) return key;
    key = platform_wait_key();
    if (!take_out_trapped(key)) return key;
  }
}

}  // namespace

PcKey wait_for_key() {
  return next_untrapped_key(true);
}

PcKey wait_for_key_without_traps() {
  return next_untrapped_key(false);
}

void reset_keyboard() {
  keyboard = KeyboardState{};
}

#include "support/memory_platform.h"

#include <deque>

namespace {

struct MemoryPlatform {
  std::deque<PcKey> script;
  int beeps = 0;
  std::vector<int> slept_ticks;
  int animation_frames = 0;
  int presents = 0;
  std::function<void()> animation_frame_observer;
  std::function<void()> poll_observer;
  std::function<void()> present_observer;
  std::function<bool(PcKey&)> key_source;
  std::function<bool(PcKey&)> typeahead_source;
};

MemoryPlatform state;

}  // namespace

namespace memory_platform {

void reset() {
  state = MemoryPlatform{};
}
void add_keys(const std::vector<PcKey>& keys) {
  state.script.insert(state.script.end(), keys.begin(), keys.end());
}
void add_typed(std::string_view characters) {
  for (char c : characters) state.script.push_back(PcKey::plain(c));
}
int keys_left() {
  return static_cast<int>(state.script.size());
}
int beeps() {
  return state.beeps;
}
const std::vector<int>& slept_ticks() {
  return state.slept_ticks;
}
int animation_frames() {
  return state.animation_frames;
}
int presents() {
  return state.presents;
}
void on_animation_frame(std::function<void()> observer) {
  state.animation_frame_observer = std::move(observer);
}
void on_poll(std::function<void()> observer) {
  state.poll_observer = std::move(observer);
}
void on_present(std::function<void()> observer) {
  state.present_observer = std::move(observer);
}
void use_key_source(std::function<bool(PcKey&)> source) {
  state.key_source = std::move(source);
}
void use_typeahead_source(std::function<bool(PcKey&)> source) {
  state.typeahead_source = std::move(source);
}

}  // namespace memory_platform

bool platform_terminal_usable() {
  return true;
}

bool platform_start() {
  return true;
}
void platform_stop() {}
void platform_present() {
  ++state.presents;
  if (state.present_observer) state.present_observer();
}
void platform_animation_frame() {
  ++state.animation_frames;
  if (state.animation_frame_observer) state.animation_frame_observer();
}
// Scripted keys are typed only when the program waits for one.
bool platform_poll_key(PcKey& key) {
  if (state.poll_observer) state.poll_observer();
  return state.typeahead_source && state.typeahead_source(key);
}

PcKey platform_wait_key() {
  ++state.presents;
  PcKey key;
  if (state.script.empty()) {
    if (state.key_source && state.key_source(key)) return key;
    throw ScriptEnded{};
  }
  key = state.script.front();
  state.script.pop_front();
  return key;
}

void platform_beep() {
  ++state.beeps;
}
void platform_sleep_ticks(int ticks) {
  state.slept_ticks.push_back(ticks);
}

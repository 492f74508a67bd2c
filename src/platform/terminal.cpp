// The real terminal, through ncursesw.
#include <cstdio>

#include "platform/platform.h"

bool platform_start() {
  std::fputs("kalvor: the terminal platform is not built yet\n", stderr);
  return false;
}
void platform_stop() {}
void platform_present() {}
void platform_animation_frame() {}
bool platform_poll_key(PcKey&) {
  return false;
}
PcKey platform_wait_key() {
  return {};
}
void platform_beep() {}
void platform_sleep_ticks(int) {}

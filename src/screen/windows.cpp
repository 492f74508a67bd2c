#include "screen/windows.h"

WindowStorage windows;

void open_window(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                 std::int16_t, std::int16_t) {}
void close_window() {}
void draw_box(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
void discard_open_windows() {
  windows.window_count = 0;
}

#pragma once
// The program's video memory: the 80 x 25 cells of the PC text screen, the text cursor and the
// current colour. Everything the program draws goes here; the platform only presents it.
#include <array>
#include <cstdint>

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;  // bits 0-3 foreground, 4-6 background, 7 blink
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct VideoMemory {
  std::array<Cell, screen_rows * screen_cols> cells{};
  int cursor_row = 1;  // 1-based
  int cursor_col = 1;
  std::uint8_t current_attribute = 7;
  int border_colour = 0;
  bool key_line_shown = false;  // the function-key line holds row 25
};

extern VideoMemory video;

// Cell (row, col), 1-based.
inline Cell& cell_at(int row, int col) {
  return video.cells[(row - 1) * screen_cols + (col - 1)];
}

// The real terminal's screen: the 80 x 25 cells at the top left, the border colour around them,
// or a notice when the terminal is too small. Every cell goes into stdscr once per present and
// ncurses sends only what changed.
#include <langinfo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <curses.h>

#include "platform/cell_style.h"
#include "platform/cp437.h"
#include "platform/terminal_parts.h"
#include "video_memory.h"

namespace {

struct ScreenState {
  TerminalColours colours = TerminalColours::none;
  bool unicode = false;
};

ScreenState screen_state;

bool colour_switched_off() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color != nullptr && no_color[0] != '\0';
}

TerminalColours colours_available() {
  if (colour_switched_off() || !has_colors() || start_color() == ERR) return TerminalColours::none;
  if (COLORS >= 16 && COLOR_PAIRS >= colour_pair_count(TerminalColours::sixteen))
    return TerminalColours::sixteen;
  if (COLORS >= 8 && COLOR_PAIRS >= colour_pair_count(TerminalColours::eight))
    return TerminalColours::eight;
  return TerminalColours::none;
}

void define_colour_pairs(TerminalColours colours) {
  const int foregrounds = colour_pair_count(colours) / 8;
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < foregrounds; ++foreground) {
      const int pair = colour_pair(foreground, background, colours);
      if (pair == 0)
        assume_default_colors(ansi_colour(foreground), ansi_colour(background));
      else
        init_pair(static_cast<short>(pair), static_cast<short>(ansi_colour(foreground)),
                  static_cast<short>(ansi_colour(background)));
    }
  }
}

cchar_t styled_char(char32_t glyph, std::uint8_t attribute) {
  const CellStyle style = cell_style(attribute, screen_state.colours);
  attr_t marks = A_NORMAL;
  if (style.bold) marks |= A_BOLD;
  if (style.blink) marks |= A_BLINK;
  if (style.reverse) marks |= A_REVERSE;
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  cchar_t result{};
  setcchar(&result, text, marks, static_cast<short>(style.pair), nullptr);
  return result;
}

cchar_t cell_char(const Cell& cell) {
  const char32_t glyph = screen_state.unicode
                             ? cp437_glyph(cell.character)
                             : static_cast<char32_t>(cp437_ascii_fallback(cell.character));
  return styled_char(glyph, cell.attribute);
}

void write_cells() {
  cchar_t row_chars[screen_cols];
  for (int row = 1; row <= screen_rows; ++row) {
    for (int col = 1; col <= screen_cols; ++col) row_chars[col - 1] = cell_char(cell_at(row, col));
    mvwadd_wchnstr(stdscr, row - 1, 0, row_chars, screen_cols);
  }
}

// Light grey on the border colour, of which (as of every background) only the low three bits
// show.
void write_border() {
  const std::uint8_t attribute = static_cast<std::uint8_t>(((video.border_colour & 0x07) << 4) | 7);
  const cchar_t blank = styled_char(U' ', attribute);
  for (int line = 0; line < LINES; ++line) {
    const int first_col = line < screen_rows ? screen_cols : 0;
    if (first_col < COLS) mvwhline_set(stdscr, line, first_col, &blank, COLS - first_col);
  }
}

void write_size_notice() {
  char size_needed[64];
  char size_now[64];
  std::snprintf(size_needed, sizeof size_needed, "kalvor needs a terminal of at least %d x %d;",
                screen_cols, screen_rows);
  std::snprintf(size_now, sizeof size_now, "this one is %d x %d.", COLS, LINES);
  const char* lines[] = {size_needed, size_now, "Please enlarge it."};
  werase(stdscr);
  const int first_line = (LINES - 3) / 2;
  for (int i = 0; i < 3; ++i) {
    const int length = static_cast<int>(std::strlen(lines[i]));
    const int col = length < COLS ? (COLS - length) / 2 : 0;
    mvwaddnstr(stdscr, first_line + i, col, lines[i], COLS - col);
  }
}

}  // namespace

void terminal_init_colours() {
  screen_state.unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  screen_state.colours = colours_available();
  if (screen_state.colours != TerminalColours::none) define_colour_pairs(screen_state.colours);
}

bool terminal_large_enough() {
  return LINES >= screen_rows && COLS >= screen_cols;
}

void terminal_show_screen() {
  if (terminal_large_enough()) {
    write_cells();
    write_border();
    wmove(stdscr, video.cursor_row - 1, video.cursor_col - 1);
  } else {
    write_size_notice();
  }
  wrefresh(stdscr);
}

#include "driver/screen_start.h"

#include "driver/furniture.h"
#include "job.h"
#include "screen/cursor_output.h"

void clear_to_key_line() {
  set_colour(7, 1, 1);
  clear_screen();
  show_key_line();
}

void start_screen(std::string_view title) {
  clear_to_key_line();
  job.screen_title = title;
  draw_header();
}

void write_line_at(int row, int col, std::string_view text) {
  locate(row, col);
  write_line(text);
}

void write_labelled_at(int row, int col, std::string_view label, std::string_view value) {
  locate(row, col);
  write_text(label);
  write_line(value);
}

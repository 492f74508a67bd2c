#pragma once
// The opening every input screen shares, and the placed text lines of its layout.
#include <string_view>

// Light grey on blue with a blue border, a cleared screen and the function-key line.
void clear_to_key_line();
// clear_to_key_line, then the banner with the given title.
void start_screen(std::string_view title);
// The text at (row, col) in the current colour; the line is ended after it.
void write_line_at(int row, int col, std::string_view text);
// A label at (row, col) and, directly after it, its value; the line is ended after both.
void write_labelled_at(int row, int col, std::string_view label, std::string_view value);

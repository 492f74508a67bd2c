#pragma once
// The opening every screen shares.
#include <string_view>

// Light grey on blue with a blue border, a cleared screen and the function-key line.
void clear_to_key_line();
// clear_to_key_line, then the banner with the given title.
void start_screen(std::string_view title);

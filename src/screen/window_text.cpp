#include "screen/window_text.h"

void window_title(std::int16_t, std::string_view) {}
void window_print(std::int16_t, std::int16_t, std::string_view) {}
void window_center(std::int16_t, std::string_view) {}

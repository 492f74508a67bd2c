#pragma once
// A screen's table of fields: its labels and values drawn.
#include <span>

#include "fields/screen_field.h"

// Each field's label at its place and, right after it, the value: a real or integer in the free
// format, a choice as typed, a text that stands for a number through that number's template (or
// the free format); a text that stands for no number shows nothing. A value never runs past the
// end of its field: it is rounded to the digits that fit, or cut after the overflow mark. Each
// line is ended.
void draw_screen_fields(std::span<const ScreenField> fields);

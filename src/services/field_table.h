#pragma once
// A screen's table of fields: its labels and values drawn, its fields run, its typed numbers
// taken.
#include <span>

#include "entry/screen_field.h"
#include "services/restart.h"

// Each field's label at its place and, right after it, the value: a real or integer in the free
// format, a choice as typed, a text that stands for a number through that number's template (or
// the free format); a text that stands for no number shows nothing. Each line is ended.
void draw_screen_fields(std::span<const ScreenField> fields);
// The fields' numbers from their texts, in the fields' order; a number too large for a double is
// refused by name once all are taken, and the pass starts again at resume_at.
void take_typed_numbers(std::span<const ScreenField> fields, PassStep resume_at);

#pragma once
// The piping system definition screen: where every pass begins.
#include <span>

#include "entry/screen_field.h"
#include "model/fitting_kinds.h"

// The screen's fields: the pipe's, then the counts of the fitting kinds in their order, then the
// other fitting's K.
constexpr int pipe_field_count = 4;
constexpr int piping_field_count = pipe_field_count + fitting_kind_count + 1;

void show_piping_screen();
void enter_piping_fields();
// The screen's fields, for a case given without the screen.
std::span<const ScreenField, piping_field_count> piping_screen_fields();

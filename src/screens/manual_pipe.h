#pragma once
// The pipe defined by hand: any two of outside diameter, inside diameter and wall thickness.
#include <span>

#include "entry/screen_field.h"

constexpr int manual_pipe_field_count = 3;

void show_manual_pipe_screen();
// Returns with the three dimensions set; with fewer than two given, the pass starts again.
void enter_manual_pipe_fields();
// The screen's fields, for a case given without the screen.
std::span<const ScreenField, manual_pipe_field_count> manual_pipe_screen_fields();

#pragma once
// The fluid definition screen.
#include <span>

#include "entry/screen_field.h"

constexpr int fluid_field_count = 9;

void show_fluid_screen();
void enter_fluid_fields();
// The screen's fields, for a case given without the screen.
std::span<const ScreenField, fluid_field_count> fluid_screen_fields();

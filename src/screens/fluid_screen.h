#pragma once
// The fluid definition screen.
#include <span>

#include "entry/screen_field.h"

void show_fluid_screen();
void enter_fluid_fields();
// The screen's fields, for a case given without the screen.
std::span<const ScreenField> fluid_screen_fields();

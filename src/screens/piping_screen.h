#pragma once
// The piping system definition screen: where every pass begins.
#include <span>

#include "entry/screen_field.h"

void show_piping_screen();
void enter_piping_fields();
// The screen's fields, for a case given without the screen.
std::span<const ScreenField> piping_screen_fields();

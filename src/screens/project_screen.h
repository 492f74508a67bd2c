#pragma once
// The project identification screen, shown once after start-up.
#include <span>

#include "entry/screen_field.h"

constexpr int project_field_count = 3;

void show_project_screen();
void enter_project_fields();
// The screen's fields, for a case given without the screen.
std::span<const ScreenField, project_field_count> project_screen_fields();

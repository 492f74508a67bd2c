#pragma once
// The help F1 shows: for the field being edited its name, unit, default and choices, typical
// values and keys; where no field is being edited, the keys.
#include <array>
#include <string_view>

#include "fields/screen_field.h"

// The window's rows, from its first row inside the frame; the last says how to close it.
constexpr int help_rows = 8;
using HelpLines = std::array<std::string_view, help_rows>;

// A field's name is its label without the leaders that run to its value.
std::string_view field_name(const ScreenField& field);
// The help of a field, or of the keys for none.
HelpLines help_lines(const ScreenField* field);

// Opens the help window over the screen and writes the help of the field, or of the keys for none.
void open_help_window(const ScreenField* field);

#pragma once
// The help windows of the piping screen's first three fields: available sizes, available
// schedules, and the roughness of common pipe materials.

constexpr int piping_fields_with_help = 3;

// Opens the help window of field 1, 2 or 3; the caller closes it when the field ends.
void open_piping_help_window(int field_index);

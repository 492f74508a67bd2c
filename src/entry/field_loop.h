#pragma once
// The loop every input screen runs over its numbered fields: Up goes to the previous field, Down
// or Enter to the next (both wrap around), Esc ends the screen's input.
#include <string_view>

#include "text.h"

// Edits field field_index (1 to field_count) through its entry point with the exit keys given,
// leaving the key that ended it in exit_key.
using EditFieldNumber = void (*)(int field_index, std::string_view exit_keys, Text& exit_key);

// Runs the loop from field 1 until a field ends with Esc; returns the number of that field.
int run_field_loop(int field_count, EditFieldNumber edit_field_number);

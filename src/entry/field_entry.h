#pragma once
// Entering one field of a screen's table through the entry point of its kind.
#include <string_view>

#include "fields/screen_field.h"
#include "text.h"

// Edits the field's job variable through the entry point of its kind. Typing sets the field's
// typed mark, if it has one, and Delete clears it.
void enter_screen_field(const ScreenField& field, std::string_view exit_keys, Text& exit_key);

// The field whose entry is under way, for its help; null between fields.
const ScreenField* field_being_edited();

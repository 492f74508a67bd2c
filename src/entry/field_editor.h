#pragma once
// The editor of one field on a full-screen form: real fields calculator-style with a fixed point
// and two decimals, the other kinds (integer, text, choice) left-aligned. The default stays when
// typing starts; typed characters are added at its end and Backspace takes them away from the end.
#include <cstdint>
#include <string_view>

#include "entry_kind.h"
#include "text.h"

// What the keys did to a field's value: nothing, changed it by typing, or emptied it with Delete
// (and typed nothing after).
enum class FieldChange { none, typed, cleared };

// Edits the value of the kind (real: real_value; integer: integer_value, with field_text as
// scratch; text or choice: field_text, only digits where digits_only) in the cells column ..
// column + width - 1 of row, until a key of exit_keys ends it; exit_key gets that key's code. The
// value is stored whichever exit key it was. Every cell of the field takes any key the kind
// accepts. Delete empties the field: a real field to 0, a text to nothing.
FieldChange edit_field(std::string_view exit_keys, int width, int column, int row, EntryKind kind,
                       bool digits_only, Text& field_text, double& real_value,
                       std::int16_t& integer_value, Text& exit_key);

#pragma once
// The editing of a left-aligned text field: characters are added at the end, Backspace takes the
// last one away; the field holds as many characters as it has cells.
#include <string_view>

#include "entry/field_cells.h"
#include "entry/field_editor.h"
#include "entry_kind.h"
#include "text.h"

// Edits field_text in place (the kind, an integer, a text or a choice, and digits_only decide the
// keys, as read_field_key reads them) until an exit key; the colour is then set back to normal
// and the field redrawn. Delete empties the text. A key counts as typed when it changes the text.
FieldChange edit_text_field(std::string_view exit_keys, const FieldCells& field, EntryKind kind,
                            bool digits_only, Text& field_text, Text& exit_key);

#include "entry/text_field.h"

#include <algorithm>

#include "display/cursor_output.h"
#include "entry/key_codes.h"

namespace {

// The cell after the last character shown; a default longer than the field shows only its
// first width characters, so the cursor stops just right of the field.
int cursor_col(const FieldCells& field, const Text& field_text) {
  return field.column + std::min(field_text.size(), field.width);
}

void show_text(const FieldCells& field, const Text& field_text) {
  Text shown = field_text;
  shown.truncate(field.width);
  shown += blanks(field.width - shown.size()).view();
  write_in_field(field, field.column, shown.view());
}

// Each returns whether the text changed.
bool remove_last_character(const FieldCells& field, Text& field_text) {
  if (field_text.empty()) return false;
  field_text.pop_back();
  const int col = cursor_col(field, field_text);
  write_in_field(field, col, " ");
  locate(field.row, col);
  return true;
}

bool add_character(const FieldCells& field, Text& field_text, const Text& key) {
  if (field_text.size() >= field.width) {
    beep();
    return false;
  }
  field_text += key.view();
  write_in_field(field, cursor_col(field, field_text) - 1, key.view());
  return true;
}

}  // namespace

FieldChange edit_text_field(std::string_view exit_keys, const FieldCells& field, EntryKind kind,
                            bool digits_only, Text& field_text, Text& exit_key) {
  show_text(field, field_text);
  locate(field.row, cursor_col(field, field_text));
  FieldChange change = FieldChange::none;
  bool is_exit = false;
  for (;;) {
    read_field_key(exit_key, is_exit, exit_keys, kind, digits_only);
    if (is_exit) break;
    if (exit_key == key_delete) {
      field_text.clear();
      show_text(field, field_text);
      locate(field.row, field.column);
      change = FieldChange::cleared;
      continue;
    }
    const bool changed = exit_key == key_backspace ? remove_last_character(field, field_text)
                                                   : add_character(field, field_text, exit_key);
    if (changed) change = FieldChange::typed;
  }
  set_screen_colour();
  show_text(field, field_text);
  return change;
}

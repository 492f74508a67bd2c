#include "entry/entry_points.h"

#include "display/cursor_output.h"
#include "entry/field_editor.h"
#include "entry/key_codes.h"

// Each entry point passes scratch variables of its own for the values its kind does not edit.

FieldChange enter_real(std::string_view exit_keys, int width, int column, int row, double& value,
                       Text& exit_key) {
  Text scratch_text;
  std::int16_t scratch_integer = 0;
  return edit_field(exit_keys, width, column, row, EntryKind::real, /*digits_only=*/false,
                    scratch_text, value, scratch_integer, exit_key);
}

FieldChange enter_integer(std::string_view exit_keys, int width, int column, int row,
                          std::int16_t& value, Text& exit_key) {
  Text scratch_text;
  double scratch_real = 0;
  return edit_field(exit_keys, width, column, row, EntryKind::integer, /*digits_only=*/false,
                    scratch_text, scratch_real, value, exit_key);
}

FieldChange enter_text(std::string_view exit_keys, int width, int column, int row, Text& field_text,
                       Text& exit_key, bool digits_only) {
  double scratch_real = 0;
  std::int16_t scratch_integer = 0;
  return edit_field(exit_keys, width, column, row, EntryKind::text, digits_only, field_text,
                    scratch_real, scratch_integer, exit_key);
}

// Whatever key ended the field, a character outside the choices is refused: the field is
// emptied and edited again; the change is that of the edits together.
FieldChange enter_choice(std::string_view exit_keys, int column, int row, Text& field_text,
                         Text& exit_key, std::string_view choices) {
  double scratch_real = 0;
  std::int16_t scratch_integer = 0;
  FieldChange change = FieldChange::none;
  for (;;) {
    const FieldChange edit =
        edit_field(exit_keys, 1, column, row, EntryKind::choice,
                   /*digits_only=*/false, field_text, scratch_real, scratch_integer, exit_key);
    if (edit != FieldChange::none) change = edit;
    if (field_text.empty() || char_in_set(field_text.view().substr(0, 1), choices)) return change;
    field_text.clear();
    beep();
  }
}

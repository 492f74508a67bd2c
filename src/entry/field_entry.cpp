#include "entry/field_entry.h"

#include "entry/entry_points.h"

namespace {

const ScreenField* edited_field = nullptr;

// Ends with the entry, also when a restart of the pass abandons it.
class EditedField {
 public:
  explicit EditedField(const ScreenField& field) { edited_field = &field; }
  ~EditedField() { edited_field = nullptr; }
  EditedField(const EditedField&) = delete;
  EditedField& operator=(const EditedField&) = delete;
};

FieldChange enter_by_kind(const ScreenField& field, std::string_view exit_keys, Text& exit_key) {
  switch (field.kind) {
    case EntryKind::real:
      return enter_real(exit_keys, field.width, field.field_col, field.row,
                        job.*std::get<double JobVariables::*>(field.variable), exit_key);
    case EntryKind::integer:
      return enter_integer(exit_keys, field.width, field.field_col, field.row,
                           job.*std::get<std::int16_t JobVariables::*>(field.variable), exit_key);
    case EntryKind::text:
      return enter_text(exit_keys, field.width, field.field_col, field.row,
                        job.*std::get<Text JobVariables::*>(field.variable), exit_key,
                        /*digits_only=*/false);
    case EntryKind::choice:
      return enter_choice(exit_keys, field.field_col, field.row,
                          job.*std::get<Text JobVariables::*>(field.variable), exit_key,
                          field.template_or_choices);
  }
  return FieldChange::none;
}

}  // namespace

void enter_screen_field(const ScreenField& field, std::string_view exit_keys, Text& exit_key) {
  const EditedField edited(field);
  const FieldChange change = enter_by_kind(field, exit_keys, exit_key);
  if (field.typed == nullptr || change == FieldChange::none) return;
  job.*field.typed = change == FieldChange::typed;
}

const ScreenField* field_being_edited() {
  return edited_field;
}

#include "services/field_table.h"

#include "display/number_text.h"
#include "services/placed_text.h"

namespace {

// The cells from the end of the label to the end of the field: a value, its sign position
// included, is shown within them.
int value_width(const ScreenField& field) {
  return field.field_col + field.width - field.label_col - static_cast<int>(field.label.size());
}

Text within(Text text, int width) {
  text.truncate(width);
  return text;
}

Text shown_value(const ScreenField& field) {
  const int width = value_width(field);
  switch (field.kind) {
    case EntryKind::real:
      return free_format_within(job.*std::get<double JobVariables::*>(field.variable), width);
    case EntryKind::integer:
      return free_format_within(job.*std::get<std::int16_t JobVariables::*>(field.variable), width);
    case EntryKind::choice:
      return within(job.*std::get<Text JobVariables::*>(field.variable), width);
    case EntryKind::text:
      break;
  }
  if (field.number == nullptr) return {};
  if (field.template_or_choices.empty()) return free_format_within(job.*field.number, width);
  return within(template_format(job.*field.number, field.template_or_choices), width);
}

}  // namespace

void draw_screen_fields(std::span<const ScreenField> fields) {
  for (const ScreenField& field : fields)
    write_labelled_at(field.row, field.label_col, field.label, shown_value(field).view());
}

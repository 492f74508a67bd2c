#include "entry/field_editor.h"

#include <algorithm>
#include <limits>

#include "display/number_text.h"
#include "entry/field_cells.h"
#include "entry/real_field.h"
#include "entry/text_field.h"

namespace {

// The value's digits as the free format writes them, without the sign position and the blank
// after them; a negative value loses its minus sign.
Text number_to_text(std::int16_t value) {
  const Text free_text = free_format(value);
  Text digits;
  for (int i = 1; i < free_text.size() && free_text[i] >= '0' && free_text[i] <= '9'; ++i)
    digits.push_back(free_text[i]);
  return digits;
}

// The number a text of digits spells; a number beyond the integer's range is held at its
// largest value.
std::int16_t text_to_integer(const Text& digits) {
  constexpr int largest = std::numeric_limits<std::int16_t>::max();
  int value = 0;
  for (int i = 0; i < digits.size(); ++i) value = std::min(largest, value * 10 + (digits[i] - '0'));
  return static_cast<std::int16_t>(value);
}

}  // namespace

FieldChange edit_field(std::string_view exit_keys, int width, int column, int row, EntryKind kind,
                       bool digits_only, Text& field_text, double& real_value,
                       std::int16_t& integer_value, Text& exit_key) {
  const FieldCells cells{width, column, row};
  set_field_colour();
  if (kind == EntryKind::real) return edit_real_field(exit_keys, cells, real_value, exit_key);
  if (kind != EntryKind::integer)
    return edit_text_field(exit_keys, cells, kind, digits_only, field_text, exit_key);
  // A zero count shows as an empty field.
  field_text = integer_value == 0 ? Text() : number_to_text(integer_value);
  const FieldChange change =
      edit_text_field(exit_keys, cells, kind, digits_only, field_text, exit_key);
  integer_value = text_to_integer(field_text);
  return change;
}

#include "entry/real_field.h"

#include "display/cursor_output.h"
#include "display/number_text.h"
#include "entry/key_codes.h"
#include "number_value.h"

namespace {

constexpr int decimals_shown = 2;

struct RealField {
  FieldCells cells;
  int point_col;
  Text int_digits;
  Text dec_digits;  // at most two
  int lead_col;     // of the leftmost integer digit
  int dec_count;    // decimals typed since the last "."
  int dec_col;      // where the next decimal goes
};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int integer_positions(const FieldCells& cells) {
  return cells.width - 1 - decimals_shown;
}

// The value in the field's numeric template: width - 3 integer positions, the point and two
// decimals.
Text field_form(const FieldCells& cells, double value) {
  Text numeric_template;
  for (int i = 0; i < integer_positions(cells); ++i) numeric_template.push_back('#');
  numeric_template += ".##";
  return template_format(value, numeric_template.view());
}

// The digits of the value's free format, without the sign, and the number of them before the
// point. The exponent form of a magnitude no field can show moves the point before the first
// digit or beyond the last, so that the digits still spell the value.
int free_format_digits(double value, Text& digits) {
  const Text free_text = free_format(value);
  int point = -1;
  int i = 1;  // past the sign position
  for (; i < free_text.size() && (is_digit(free_text[i]) || free_text[i] == '.'); ++i) {
    if (free_text[i] == '.')
      point = digits.size();
    else
      digits.push_back(free_text[i]);
  }
  if (point < 0) point = digits.size();
  if (i < free_text.size() && free_text[i] == 'E')
    point += static_cast<int>(number_value(free_text.view().substr(i + 1)));
  return point;
}

// The integer digits and at most two decimals of the value, cut off rather than rounded.
void split_real(double value, RealField& field) {
  field.int_digits.clear();
  field.dec_digits.clear();
  if (value == 0) return;
  Text digits;
  const int point = free_format_digits(value, digits);
  for (int i = 0; i < point; ++i) field.int_digits.push_back(i < digits.size() ? digits[i] : '0');
  if (point >= digits.size()) {  // a whole number
    field.dec_digits = "00";
    return;
  }
  for (int i = point; field.dec_digits.size() < decimals_shown && i < digits.size(); ++i)
    field.dec_digits.push_back(i < 0 ? '0' : digits[i]);
}

void show_real_default(double value, const RealField& field) {
  if (value == 0) {
    write_in_field(field.cells, field.point_col, ".00");
    write_in_field(field.cells, field.cells.column, blanks(integer_positions(field.cells)).view());
  } else {
    write_in_field(field.cells, field.cells.column, field_form(field.cells, value).view());
  }
  locate(field.cells.row, field.point_col);
}

// The digits of the value shown as the default, the cursor on the point.
void start_editing(double value, RealField& field) {
  split_real(value, field);
  show_real_default(value, field);
  field.lead_col = field.point_col - field.int_digits.size();
}

void enter_decimals(RealField& field) {
  field.dec_count = 0;
  field.dec_col = field.point_col + 1;
  locate(field.cells.row, field.dec_col);
}

// One data key of the integer part; true when it moves the editing into the decimals.
bool integer_key(RealField& field, const Text& key) {
  if (key == ".") {
    enter_decimals(field);
    return true;
  }
  if (key == key_backspace) {
    if (field.int_digits.empty()) return false;
    write_in_field(field.cells, field.lead_col, " ");
    ++field.lead_col;
    field.int_digits.pop_back();
  } else {
    if (field.int_digits.size() >= integer_positions(field.cells)) return false;
    field.int_digits += key.view();
    --field.lead_col;
  }
  write_in_field(field.cells, field.lead_col, field.int_digits.view());
  locate(field.cells.row, field.point_col);
  return false;
}

// One data key of the decimal part; true when Backspace leads back into the integer part.
bool decimal_key(RealField& field, const Text& key) {
  if (key == key_backspace) {
    if (field.dec_count == 0) {
      locate(field.cells.row, field.point_col);
      return true;
    }
    --field.dec_col;
    --field.dec_count;
    field.dec_digits.truncate(field.dec_count);
    write_in_field(field.cells, field.dec_col, "0");
    locate(field.cells.row, field.dec_col);
    return false;
  }
  if (field.dec_count == decimals_shown) return false;
  ++field.dec_count;
  // The typed decimal replaces the one at its place, or is appended when there is none yet.
  Text replaced = field.dec_digits;
  replaced.truncate(field.dec_count - 1);
  replaced += key.view();
  if (field.dec_count < field.dec_digits.size())
    replaced += field.dec_digits.view().substr(field.dec_count);
  field.dec_digits = replaced;
  write_in_field(field.cells, field.dec_col, key.view());
  if (field.dec_count == decimals_shown) locate(field.cells.row, field.dec_col);
  ++field.dec_col;
  return false;
}

double spelled_value(const RealField& field) {
  Text spelled = field.int_digits;
  spelled += ".";
  spelled += field.dec_digits.view();
  return number_value(spelled.view());
}

void show_real_final(const FieldCells& cells, double value) {
  write_in_field(cells, cells.column, blanks(cells.width).view());
  if (value != 0) write_in_field(cells, cells.column, field_form(cells, value).view());
}

}  // namespace

FieldChange edit_real_field(std::string_view exit_keys, const FieldCells& cells, double& value,
                            Text& exit_key) {
  RealField field{cells, cells.column + cells.width - 1 - decimals_shown, {}, {}, 0, 0, 0};
  start_editing(value, field);
  FieldChange change = FieldChange::none;
  bool in_decimals = false;
  bool is_exit = false;
  for (;;) {
    // Once in the decimals, a second point is no key of the field.
    read_field_key(exit_key, is_exit, exit_keys, EntryKind::real, in_decimals);
    if (is_exit) break;
    if (exit_key == key_delete) {
      start_editing(0, field);
      change = FieldChange::cleared;
      in_decimals = false;
      continue;
    }
    change = FieldChange::typed;
    in_decimals = in_decimals ? !decimal_key(field, exit_key) : integer_key(field, exit_key);
  }
  // A field left untouched keeps its value exactly, digits beyond the two shown included.
  if (change == FieldChange::typed) value = spelled_value(field);
  if (change == FieldChange::cleared) value = 0;
  set_screen_colour();
  show_real_final(cells, value);
  return change;
}

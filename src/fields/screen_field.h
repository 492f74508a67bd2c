#pragma once
// One input field of a screen, described as data: its label and place, how it is entered, the job
// variable it edits and the column a case file gives it in. A screen's drawing and its field loop,
// and the case files' columns, all read its table of fields.
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "entry_kind.h"
#include "fluid_derivation.h"
#include "job.h"
#include "model/quantities.h"
#include "model/si_units.h"
#include "model/unit_choices.h"
#include "text.h"

// The job variable a field edits: a double for a real field, an integer for an integer field, a
// text for a text or choice field.
using FieldVariable =
    std::variant<double JobVariables::*, std::int16_t JobVariables::*, Text JobVariables::*>;

// The numbers a case file's cell may give; the screens' own rules refuse the rest later or not at
// all, since there a 0 means "not given".
enum class CellRule { any, not_negative, above_zero, above_absolute_zero };

// The field as a case file gives it: the column's name, the unit and default its column list
// states, for a choice the names a cell may give instead of the code, and its form under SI. A
// column of a quantity takes its unit and conversion from it; its unit here is only the words
// after the unit, in either system.
struct ColumnNote {
  std::string_view name;
  std::string_view unit;
  std::string_view default_text;
  std::span<const UnitChoice> choices = {};
  // A manual pipe dimension's text stands for no number of its own: the dimension the manual
  // definition gives the pass.
  double JobVariables::*dimension = nullptr;
  CellRule rule = CellRule::any;
  // Set when a cell gives the number, whose 0 is then a value, not "not given".
  bool JobVariables::*given = nullptr;
  // A value left 0 by the pass was not given, and is written as an empty cell.
  bool zero_is_not_given = false;
  // The default's value, written, would be read back as stated: a case's row leaves it empty.
  bool default_is_written_empty = false;
  SiForm si = {};
  Quantity quantity = Quantity::none;
};

// What F1 shows for a field besides its name (its label's) and its keys (those of its kind): a line
// each for its unit, its default and its choices, and one or two typical values.
struct FieldHelp {
  std::string_view unit;
  std::string_view defaults;
  std::string_view typical;
  std::string_view more_typical = {};
};
// The longest line of a field's help, as its window holds it.
constexpr int help_line_width = 36;

struct ScreenField {
  std::string_view label;
  int row;
  int label_col;
  EntryKind kind;
  int width;  // cells; 1 for a choice
  int field_col;
  FieldVariable variable;
  // A choice: the characters it accepts. A text with a number: the numeric template its number is
  // shown through, or empty for the free format.
  std::string_view template_or_choices;
  // A text that stands for a number: the job variable the number goes to once the screen's input
  // ends, shown after the label, and the name a refusal gives it.
  double JobVariables::*number = nullptr;
  std::string_view number_name;
  ColumnNote column;
  FieldHelp help = {};
  // For a value the fluid completion may supply: where it records the value's source, and for a
  // real or choice field the field's typed mark.
  PropertySource FluidDerivation::*source = nullptr;
  bool JobVariables::*typed = nullptr;
};

// Marks a field as one whose value the fluid completion may supply.
constexpr void supply(ScreenField& field, PropertySource FluidDerivation::*source,
                      bool JobVariables::*typed = nullptr) {
  field.source = source;
  field.typed = typed;
}

constexpr ScreenField real_field(std::string_view label, int row, int label_col, int width,
                                 int field_col, double JobVariables::*value, ColumnNote column) {
  return {label, row, label_col, EntryKind::real, width, field_col, value, {}, nullptr, {}, column};
}

constexpr ScreenField integer_field(std::string_view label, int row, int label_col, int width,
                                    int field_col, std::int16_t JobVariables::*value,
                                    ColumnNote column) {
  return {label,   row, label_col, EntryKind::integer, width, field_col, value, {},
          nullptr, {},  column};
}

// A text of any characters, standing for no number.
constexpr ScreenField text_field(std::string_view label, int row, int label_col, int width,
                                 int field_col, Text JobVariables::*text, ColumnNote column) {
  return {label, row, label_col, EntryKind::text, width, field_col, text, {}, nullptr, {}, column};
}

// A text of any characters that stands for a number.
constexpr ScreenField number_text_field(std::string_view label, int row, int label_col, int width,
                                        int field_col, Text JobVariables::*text,
                                        double JobVariables::*number, std::string_view number_name,
                                        std::string_view number_template, ColumnNote column) {
  return {label,           row,    label_col,   EntryKind::text, width, field_col, text,
          number_template, number, number_name, column};
}

// A choice among the codes of a table of choices, whose names a case file may give.
constexpr ScreenField choice_field(std::string_view label, int row, int label_col, int field_col,
                                   Text JobVariables::*choice, std::string_view codes,
                                   ColumnNote column) {
  return {label,   row, label_col, EntryKind::choice, 1, field_col, choice, codes,
          nullptr, {},  column};
}

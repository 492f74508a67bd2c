/*
 * Makes the help on the columns of a case file: aligned tables, wrapped notes and the list of
 * choice names, in the names of one unit system. batch_column_help, title_column_help and
 * result_column_help hand out spans of tables that are built once and kept, and column_help_text
 * lays such a span out. The lines of the input table are views into a separate table of words,
 * which must live as long as they do.
 */
#include "cases/column_help.h"

#include <algorithm>
#include <array>

#include "cases/case_columns.h"
#include "cases/output_columns.h"
#include "cases/title_columns.h"
#include "model/per_system.h"
#include "model/si_flow_units.h"

namespace {

// width must not be below line.size(), since the unsigned difference would wrap to a huge count.
void pad_to(std::string& line, std::size_t width) {
  line.append(width - line.size(), ' ');
}

// A choice column's names; under SI the flow units' are their SI names.
std::string choice_group(const InputColumn& column, UnitSystem system) {
  std::string group(column.note.name);
  const auto add = [&](std::string_view name) {
    // The group is as long as the column's name only before the first choice, which gets a space;
    // the later ones get a comma, as in "column A, B;".
    group += group.size() == column.note.name.size() ? " " : ", ";
    group += name;
  };
  if (system == UnitSystem::si && is_flow_units(column)) {
    for (const SiFlowUnit& unit : si_flow_units) add(unit.name);
  } else {
    for (const UnitChoice& choice : column.note.choices) add(choice.name);
  }
  group += ';';
  return group;
}

// The lookup is used without a test for null, so us_name must be the US name of an input column; a
// renamed column has to be renamed in batch_notes_text too.
std::string column_name(std::string_view us_name, UnitSystem system) {
  return std::string(name_of(input_column_named(us_name)->note, system));
}

}  // namespace

std::string filled_text(std::string_view words, std::size_t width) {
  std::string text;
  std::string line;
  while (!words.empty()) {
    // The last word has no space after it: find then gives npos, which min turns into the rest of
    // the text.
    const std::size_t end = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, end);
    words.remove_prefix(std::min(end + 1, words.size()));
    // The 1 is the space before the word: at width 78 a line of 70 takes a word of 7 but not one
    // of 8. A word longer than the width is not split and overruns its line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      // A word of one letter ("A") goes on with the word it leads to.
      const std::size_t last = line.rfind(' ');
      // Any single character counts, so the 0 of "0 °C" is carried as well. In "x, A" the space is
      // at 2 and the size is 4, so "A" moves on and "x," stays.
      const bool one_letter_last = last != std::string::npos && last + 2 == line.size();
      const std::string carried = one_letter_last ? line.substr(last + 1) : std::string();
      if (one_letter_last) line.erase(last);
      text += line + '\n';
      line = carried;
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  return text + line + '\n';
}

std::string batch_notes_text(UnitSystem system) {
  constexpr std::size_t line_width = 78;
  const bool si = system == UnitSystem::si;
  std::string notes =
      "Each row of the CSV file after its header row is one case; one row of results per case "
      "goes to standard output. Columns may come in any order. A missing column or an empty cell "
      "takes its default; a value with no default for the fluid in hand is required. Only an "
      "empty cell takes a default: unlike on the screens, 0 is a value (";
  notes += si ? "0 °C" : "0 F";
  notes +=
      ", a smooth pipe). Given any of " + column_name("outside_diameter_in", system) + ", " +
      column_name("inside_diameter_in", system) + " and " + column_name("wall_in", system) +
      ", two of them define the pipe; otherwise it is looked up. An inlet pressure is stated "
      "when its cell is not empty, the default's value too: a liquid's stated pressure gets its "
      "outlet pressure and its check, and a defaulted " +
      column_name("pressure_psia", system) +
      " is written empty, so that a row fed back stays the same row. For gas and steam "
      "pressure_loss_ratio and its checks judge the loss to the outlet pressure, lift "
      "included. A gas's specific gravity is relative to air; without it a standard flow "
      "takes Z with the density; ";
  notes += si ? "Nm3/h is a gas volume at the normal conditions of 0 °C and 101.325 kPa, "
                "which like SCFM is a mass flow when the specific gravity is known. Every value "
                "converts to and from the calculation's US units by the exact factors of NIST SP "
                "811; a US column's name is unknown."
              : "standard conditions are 60 F and 14.7 psia.";
  return filled_text(notes, line_width);
}

// The default column is left out of a list in which no column has a default.
std::string column_help_text(std::span<const ColumnHelp> columns) {
  std::size_t name_width = 0;
  std::size_t unit_width = 0;
  bool any_default = false;
  for (const ColumnHelp& column : columns) {
    name_width = std::max(name_width, column.name.size());
    unit_width = std::max(unit_width, column.unit.size());
    any_default = any_default || !column.default_value.empty();
  }
  std::string text;
  const auto add_line = [&](std::string_view name, std::string_view unit, std::string_view dflt) {
    std::string line = "  ";
    line += name;
    // Two spaces of indent and two between columns: with names up to 19 wide and units up to 3,
    // units start at 23 and defaults at 28.
    pad_to(line, 2 + name_width + 2);
    line += unit;
    if (any_default) {
      pad_to(line, 2 + name_width + 2 + unit_width + 2);
      line += dflt;
    }
    while (line.ends_with(' ')) line.pop_back();
    text += line;
    text += '\n';
  };
  add_line("COLUMN", "UNIT", "DEFAULT");
  for (const ColumnHelp& column : columns) add_line(column.name, column.unit, column.default_value);
  return text;
}

namespace {

using InputWords = std::array<ColumnWords, input_column_count>;
using InputHelp = std::array<ColumnHelp, input_column_count>;
using ResultHelp = std::array<ColumnHelp, result_column_count + 2>;
using TitleHelp = std::array<ColumnHelp, title_column_count>;

TitleHelp title_help() {
  TitleHelp columns{};
  for (std::size_t i = 0; i < title_column_count; ++i) {
    const TitleColumnWords& words = words_of(title_columns[i]);
    // The meaning takes the unit's place, and as no title column has a default, column_help_text
    // prints two columns.
    columns[i] = {words.name, words.meaning, {}};
  }
  return columns;
}

InputWords input_words_in(UnitSystem system) {
  InputWords words;
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = words_of(input_columns()[i].note, system);
  return words;
}

// The lines view the words, which stay where they were first built.
InputHelp input_help_in(UnitSystem system) {
  // Calling input_words_in directly would leave the views below pointing into an array that is
  // gone when this returns.
  const InputWords& words = once_per_system<InputWords, input_words_in>(system);
  InputHelp columns{};
  for (std::size_t i = 0; i < columns.size(); ++i)
    columns[i] = {words[i].name, words[i].unit, words[i].default_text};
  return columns;
}

ResultHelp result_help_in(UnitSystem system) {
  ResultHelp columns{};
  std::size_t count = 0;
  for (const OutputColumn& column : result_columns())
    columns[count++] = {name_in(column, system), unit_in(column, system), {}};
  // This line and the next fill the 2 places ResultHelp adds to the results; another one needs a
  // larger array.
  columns[count++] = {status_column, "ok, caution, warning or refused", {}};
  columns[count++] = {message_column, "why a row is refused", {}};
  return columns;
}

}  // namespace

std::span<const ColumnHelp> batch_column_help(UnitSystem system) {
  return once_per_system<InputHelp, input_help_in>(system);
}

std::span<const ColumnHelp> title_column_help() {
  static const TitleHelp columns = title_help();
  return columns;
}

std::span<const ColumnHelp> result_column_help(UnitSystem system) {
  return once_per_system<ResultHelp, result_help_in>(system);
}

// The groups are filled into lines of at most 80 characters, broken between two groups.
std::string choice_names_text(UnitSystem system) {
  constexpr std::size_t line_width = 80;
  std::string text = "Names, in any case:";
  std::size_t line_start = 0;
  for (const InputColumn& column : input_columns()) {
    if (column.note.choices.empty()) continue;
    const std::string group = choice_group(column, system);
    // The 1 is the space before the group: after 60 characters a group of 19 still fits and one of
    // 20 starts a new line. A group longer than the width is not split.
    if (text.size() - line_start + 1 + group.size() > line_width) {
      text += '\n';
      line_start = text.size();
    } else {
      text += ' ';
    }
    text += group;
  }
  // The last group's semicolon becomes the full stop that ends the list.
  text.back() = '.';
  text += '\n';
  return text;
}

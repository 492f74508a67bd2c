/*
 * Adds the options for computing lines to a CLI11 command and builds the footer of its help. The
 * options are bound to the caller's LineOptions, which must therefore stay alive until the command
 * line has been parsed. The footer joins fixed notes to a column list generated from
 * segment_columns, so a column added there shows up in the help by itself.
 */
#include "line/line_command.h"

#include <array>
#include <string>

#include "cases/line_columns.h"
#include "formats/command_options.h"

namespace {

constexpr std::array<NamedChoice<LineFormat>, 3> formats = {
    {{"table", LineFormat::table}, {"csv", LineFormat::csv}, {"jsonl", LineFormat::jsonl}}};

// The choices of a method, one per word, the enumerator at the word's place.
template <typename E, std::size_t N>
constexpr std::array<NamedChoice<std::optional<E>>, N> method_choices(
    const std::array<std::string_view, N>& words) {
  // The index is cast straight to the enumerator, so the words must stand in the enumerators'
  // order, counted from 0; reordering one side alone would attach words to the wrong methods.
  std::array<NamedChoice<std::optional<E>>, N> choices{};
  for (std::size_t i = 0; i < N; ++i) choices[i] = {words[i], static_cast<E>(i)};
  return choices;
}

// The choices hold optionals, as options.friction does, so the field can stay empty when the
// option is not given.
constexpr auto friction_choices = method_choices<FrictionMethod>(friction_method_words);
constexpr auto fittings_choices = method_choices<FittingsMethod>(fittings_method_words);

std::string line_notes(UnitSystem system) {
  std::string notes =
      "Consecutive rows of one line name are its segments in flow order. The first\n"
      "gives the fluid, its inlet state and its flow; a later segment gives only its\n"
      "pipe, roughness, length, fittings, elevation change and reducer angle, and\n"
      "inherits the rest. Between two bores a reducer is added, sudden unless\n"
      "reducer_angle_deg gives its included angle, its K (Crane TP-410) at the\n"
      "smaller bore. Each segment's inlet is the outlet of the one before; a gas keeps\n"
      "its temperature and Z, steam takes the tables at each inlet; a choked segment\n"
      "ends the line. The output is a case file of the same lines, one row per\n"
      "segment and a total row per line. A pump_curve adds its pump's head at its\n"
      "segment's inlet; --operating-point runs each line at the flow where its outlet\n"
      "is destination_pressure_psia. Columns in front of the case's:\n";
  // Each column becomes a line of the form "  name [unit]: meaning", name and unit both in the
  // system asked for; a column without a quantity has no brackets.
  for (const LineColumn column : segment_columns) {
    const LineColumnWords& words = words_of(column);
    notes += "  " + std::string(name_in(column, system));
    if (words.quantity != Quantity::none) notes += " [" + unit_text(words.quantity, system) + "]";
    notes += ": " + std::string(words.meaning) + "\n";
  }
  return notes +
         "Exit status: 0 every line computed, 1 a row refused or not reached, 2 bad\n"
         "input, usage or output that cannot be written.\n";
}

}  // namespace

void add_line_run_options(CLI::App& command, LineOptions& options) {
  choice_option<LineFormat>(
      command, "--format", options.format, formats,
      "Output as a table, CSV or JSON Lines (default table on a terminal, else csv)");
  choice_option<std::optional<FrictionMethod>>(
      command, "--friction", options.friction, friction_choices,
      "How the friction factor is solved (default classic)");
  choice_option<std::optional<FittingsMethod>>(command, "--fittings", options.fittings,
                                               fittings_choices,
                                               "Where the fittings' K come from (default crane)");
  add_units_option(command, options.units, "Columns in US customary or SI units (default us)");
}

void add_line_options(CLI::App& command, LineOptions& options) {
  // Sharing the call keeps the common options the same for both kinds of command.
  add_line_run_options(command, options);
  command.add_flag("--operating-point", options.operating_point,
                   "Run each line at the flow where its pump curve crosses its system curve, its "
                   "outlet at destination_pressure_psia");
}

void show_line_help_in(CLI::App& line, UnitSystem system) {
  // Setting the footer replaces the one before, so a second call with another unit system leaves
  // only that system's notes.
  line.footer(line_notes(system));
}

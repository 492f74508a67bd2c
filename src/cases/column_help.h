// The list of batch columns in the help: each column's name, unit and default.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/si_units.h"

struct ColumnHelp {
  std::string_view name;
  std::string_view unit;  // empty for a text or a plain number
  std::string_view default_value;
};

// One line per column, name, unit and default each in an aligned column, under a heading line.
std::string column_help_text(std::span<const ColumnHelp> columns);

// The batch columns' help in a unit system, from the table the batch reads, so that the two
// never differ.
std::span<const ColumnHelp> batch_column_help(UnitSystem system = UnitSystem::us);
// The title block's columns with their meanings.
std::span<const ColumnHelp> title_column_help();
// The output's result columns with their units, from the table the writers read, then the
// status and the message.
std::span<const ColumnHelp> result_column_help(UnitSystem system = UnitSystem::us);
// The words, one blank between each two, filled into lines of at most width characters; a word
// of one letter does not end a line.
std::string filled_text(std::string_view words, std::size_t width);
// How a batch run reads its case file, in a unit system.
std::string batch_notes_text(UnitSystem system);
// The names a choice column takes, besides its codes under US, column by column.
std::string choice_names_text(UnitSystem system = UnitSystem::us);

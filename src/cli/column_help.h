// The list of batch columns in the help: each column's name, unit and default.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct ColumnHelp {
  std::string_view name;
  std::string_view unit;  // empty for a text or a plain number
  std::string_view default_value;
};

// One line per column, name, unit and default each in an aligned column, under a heading line.
std::string column_help_text(std::span<const ColumnHelp> columns);

// Stand-in for the batch column table, which does not exist yet: the help is to be laid out from
// that table instead, by the same column_help_text, so that the help and the columns a batch
// reads can never differ.
std::span<const ColumnHelp> batch_column_help();

#include "cli/column_help.h"

#include <algorithm>
#include <array>

#include "cli/case_columns.h"

namespace {

void pad_to(std::string& line, std::size_t width) {
  line.append(width - line.size(), ' ');
}

}  // namespace

std::string column_help_text(std::span<const ColumnHelp> columns) {
  std::size_t name_width = 0;
  std::size_t unit_width = 0;
  for (const ColumnHelp& column : columns) {
    name_width = std::max(name_width, column.name.size());
    unit_width = std::max(unit_width, column.unit.size());
  }
  std::string text;
  const auto add_line = [&](std::string_view name, std::string_view unit, std::string_view dflt) {
    std::string line = "  ";
    line += name;
    pad_to(line, 2 + name_width + 2);
    line += unit;
    pad_to(line, 2 + name_width + 2 + unit_width + 2);
    line += dflt;
    text += line;
    text += '\n';
  };
  add_line("COLUMN", "UNIT", "DEFAULT");
  for (const ColumnHelp& column : columns) add_line(column.name, column.unit, column.default_value);
  return text;
}

std::span<const ColumnHelp> batch_column_help() {
  static std::array<ColumnHelp, input_column_count> help = [] {
    std::array<ColumnHelp, input_column_count> columns{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const InputColumn& input = input_columns()[i];
      columns[i] = {input.name, input.unit, input.default_text};
    }
    return columns;
  }();
  return help;
}

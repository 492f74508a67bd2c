// Writes the manual page's scdoc source from standard input to standard output with the line
// "@RESULT_COLUMNS@" replaced by the table of result columns the outputs write, the line
// "@SIZE_COLUMNS@" by the table of a sizing run's columns, the line "@SI_COLUMNS@" by the table
// of the columns whose names change under SI, and each
// "@default:COLUMN@" by the value the input column's note gives as its default, so that the page
// states exactly the columns and defaults of the program it comes with.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "cases/case_columns.h"
#include "cases/column_help.h"
#include "cases/output_columns.h"
#include "sizing/size_columns.h"

namespace {

void write_columns(std::span<const ColumnHelp> columns) {
  std::cout << "|[ *Column*\n:< *Unit or values*\n";
  for (const ColumnHelp& column : columns)
    std::cout << "|[ *" << column.name << "*\n:< " << (column.unit.empty() ? "-" : column.unit)
              << '\n';
}

// How a column's value converts: its factor, the Celsius scale or the DN.
std::string conversion_text(const SiConversion& conversion) {
  switch (conversion.rule) {
    case SiConversion::Rule::same:
      break;
    case SiConversion::Rule::factor: {
      char digits[32];
      const auto written = std::to_chars(digits, digits + sizeof digits, conversion.si_per_us);
      return "× " + std::string(digits, static_cast<std::size_t>(written.ptr - digits));
    }
    case SiConversion::Rule::celsius:
      return "(°F − 32) / 1.8";
    case SiConversion::Rule::nominal_size:
      return "DN of the NPS";
  }
  return "the same";
}

void write_si_row(std::string_view us_name, std::string_view si_name, SiConversion conversion) {
  if (si_name.empty() || si_name == us_name) return;
  std::cout << "|[ *" << us_name << "*\n:< *" << si_name << "*\n:< " << conversion_text(conversion)
            << '\n';
}

// The columns whose names change under SI, with the conversion of the US value.
void write_si_columns() {
  std::cout << "|[ *US column*\n:< *SI column*\n:< *SI value*\n";
  for (const InputColumn& column : input_columns())
    write_si_row(column.note.name, column.note.si.name, conversion_of(column.note));
  for (const OutputColumn& column : result_columns())
    write_si_row(column.name, column.si_name, units_of(column.quantity).conversion);
  // A sizing column of its own that changes its name: the judged loss per 100 ft.
  for (const SizeColumn& column : size_columns())
    write_si_row(column.name, column.si_name, units_of(Quantity::loss_per_length).conversion);
}

// The default a note begins with: "0.00015; 0 for a manual pipe" gives "0.00015".
std::string_view default_of(std::string_view column) {
  const InputColumn* input = input_column_named(column);
  if (input == nullptr) {
    std::cerr << "man_page_columns: no input column " << column << '\n';
    std::exit(1);
  }
  const std::string_view text = input->note.default_text;
  return text.substr(0, text.find_first_of("; "));
}

std::string with_defaults(std::string line) {
  constexpr std::string_view opening = "@default:";
  for (std::size_t at; (at = line.find(opening)) != std::string::npos;) {
    const std::size_t end = line.find('@', at + opening.size());
    const std::string column = line.substr(at + opening.size(), end - at - opening.size());
    line.replace(at, end + 1 - at, default_of(column));
  }
  return line;
}

}  // namespace

int main() {
  for (std::string line; std::getline(std::cin, line);) {
    if (line == "@RESULT_COLUMNS@") {
      write_columns(result_column_help());
    } else if (line == "@SIZE_COLUMNS@") {
      write_columns(size_column_help());
    } else if (line == "@SI_COLUMNS@") {
      write_si_columns();
    } else {
      std::cout << with_defaults(line) << '\n';
    }
  }
  return std::cout ? 0 : 1;
}

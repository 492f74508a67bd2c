/*
 * Writes the output rows of cases, computed or refused, and the CSV header above them. The header,
 * write_case_cells and write_refused_cells each go through the input columns, the result columns,
 * the status and the message in that order; a change to one must be made in the others, or CSV
 * cells no longer stand under their names. A computed row takes its values from the global job,
 * while a refused one echoes the cells it was given.
 */
#include "cases/case_output.h"

#include "cases/case_cells.h"
#include "cases/output_columns.h"
#include "cases/row_writer.h"
#include "formats/csv_reader.h"
#include "utf8.h"

namespace {

// A cell as a refused row echoes it: a control character becomes U+FFFD, as bytes that are not
// UTF-8 do when written, so that the echo holds nothing a terminal would act on.
class EchoedCell {
 public:
  explicit EchoedCell(std::string_view cell) {
    for (const char c : cell.substr(0, csv_max_cell_bytes)) {
      // Where char is signed, a byte of 0x80 or more is negative and would pass for a control
      // character without the cast, as the first byte of "é" in UTF-8 would.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        for (const char r : utf8_replacement_character) bytes_[length_++] = r;
      } else {
        bytes_[length_++] = c;
      }
    }
  }
  std::string_view view() const { return {bytes_, length_}; }

 private:
  // Room for the worst case, a cell of csv_max_cell_bytes control characters, each replaced by the
  // three bytes of U+FFFD.
  char bytes_[csv_max_cell_bytes * utf8_replacement_character.size()];
  std::size_t length_ = 0;
};

// In JSON Lines a number column's value is a number, or null, in a refused row too.
bool is_number_column(const InputColumn& column) {
  return column.kind != ColumnKind::text && column.kind != ColumnKind::choice;
}

}  // namespace

void write_csv_header(TextOut& out, bool with_time, UnitSystem system) {
  const std::string_view time[] = {time_column};
  write_csv_header(out, with_time ? std::span(time) : std::span<const std::string_view>(), system);
}

void write_csv_header(TextOut& out, std::span<const std::string_view> leading_columns,
                      UnitSystem system) {
  bool first = true;
  const auto name = [&](std::string_view column) {
    if (!first) out.put(',');
    first = false;
    out.put(column);
  };
  for (const std::string_view column : leading_columns) name(column);
  for (const InputColumn& column : input_columns()) name(words_of(column.note, system).name);
  for (const OutputColumn& column : result_columns()) name(name_in(column, system));
  name(status_column);
  name(message_column);
  out.put('\n');
}

void write_case_row(TextOut& out, BatchFormat format, std::string_view time, const CaseUnits& units,
                    const PassResults& results) {
  RowWriter row(out, format);
  // The cell is left out when time is empty, so the header must then have been written without
  // with_time, or the cells would stand one column off.
  if (!time.empty()) row.text(time_column, time);
  write_case_cells(row, units, results);
  row.finish();
}

void write_case_cells(RowWriter& row, const CaseUnits& units, const PassResults& results,
                      IgnoredColumn left_empty) {
  for (const InputColumn& column : input_columns()) {
    if (left_empty != nullptr && left_empty(column)) {
      row.nothing(words_of(column.note, units.system).name);
    } else {
      row.input(column, units);
    }
  }
  // The results are read from job, so job must still hold this row's pass.
  const PassOutcome outcome = outcome_of(job, results, units.system);
  for (const OutputColumn& column : result_columns())
    row.cell(name_in(column, units.system), value_in(column, outcome, units.system));
  row.text(status_column, text_of(level_of(outcome.checks.line)));
  row.nothing(message_column);
}

void write_refused_row(TextOut& out, BatchFormat format, std::span<const std::string_view> cells,
                       std::string_view message, UnitSystem system) {
  RowWriter row(out, format);
  write_refused_cells(row, format, cells, message, system);
  row.finish();
}

void write_refused_cells(RowWriter& row, BatchFormat format,
                         std::span<const std::string_view> cells, std::string_view message,
                         UnitSystem system) {
  const std::span<const InputColumn> inputs = input_columns();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string_view name = words_of(inputs[i].note, system).name;
    double value = 0;
    if (format == BatchFormat::csv || !is_number_column(inputs[i])) {
      // cells[i] goes by place in input_columns(), so cells needs an entry for each of them. The
      // view reaches into a temporary EchoedCell, which lasts only to the end of this statement.
      row.text(name, EchoedCell(cells[i]).view());
    } else if (number_of_cell(cells[i], value)) {
      row.number(name, value);
    } else {
      row.nothing(name);  // the message says why it is not a number
    }
  }
  for (const OutputColumn& column : result_columns()) row.nothing(name_in(column, system));
  row.text(status_column, "refused");
  row.text(message_column, message);
}

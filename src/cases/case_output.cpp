#include "cases/case_output.h"

#include "cases/case_cells.h"
#include "cases/output_columns.h"
#include "cases/row_writer.h"

namespace {

// In JSON Lines a number column's value is a number, or null, in a refused row too.
bool is_number_column(const InputColumn& column) {
  return column.kind != ColumnKind::text && column.kind != ColumnKind::choice;
}

}  // namespace

void write_csv_header(TextOut& out, bool with_time, UnitSystem system) {
  bool first = true;
  const auto name = [&](std::string_view column) {
    if (!first) out.put(',');
    first = false;
    out.put(column);
  };
  if (with_time) name(time_column);
  for (const InputColumn& column : input_columns()) name(words_of(column.note, system).name);
  for (const OutputColumn& column : result_columns()) name(name_in(column, system));
  name(status_column);
  name(message_column);
  out.put('\n');
}

void write_case_row(TextOut& out, BatchFormat format, std::string_view time, const CaseUnits& units,
                    const PassResults& results) {
  RowWriter row(out, format);
  if (!time.empty()) row.text(time_column, time);
  for (const InputColumn& column : input_columns()) row.input(column, units);
  const PassOutcome outcome = outcome_of(job, results, units.system);
  for (const OutputColumn& column : result_columns())
    row.cell(name_in(column, units.system), value_in(column, outcome, units.system));
  row.text(status_column, text_of(level_of(outcome.checks.line)));
  row.nothing(message_column);
  row.finish();
}

void write_refused_row(TextOut& out, BatchFormat format, std::span<const std::string_view> cells,
                       std::string_view message, UnitSystem system) {
  RowWriter row(out, format);
  const std::span<const InputColumn> inputs = input_columns();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string_view name = words_of(inputs[i].note, system).name;
    double value = 0;
    if (format == BatchFormat::csv || !is_number_column(inputs[i])) {
      row.text(name, cells[i]);
    } else if (number_of_cell(cells[i], value)) {
      row.number(name, value);
    } else {
      row.nothing(name);  // the message says why it is not a number
    }
  }
  for (const OutputColumn& column : result_columns()) row.nothing(name_in(column, system));
  row.text(status_column, "refused");
  row.text(message_column, message);
  row.finish();
}

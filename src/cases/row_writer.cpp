#include "cases/row_writer.h"

#include "cases/used_input_cell.h"

RowWriter::RowWriter(TextOut& out, BatchFormat format) : out_(out), format_(format) {
  if (format_ == BatchFormat::jsonl) out_.put('{');
}

void RowWriter::cell(std::string_view column, const CellValue& value) {
  start(column);
  value_of_cell(value);
}

void RowWriter::number(std::string_view column, double value) {
  start(column);
  number_value(value);
}

void RowWriter::text(std::string_view column, std::string_view value) {
  start(column);
  text_value(value);
}

void RowWriter::plain_text(std::string_view column, std::string_view value) {
  start(column);
  plain_text_value(value);
}

void RowWriter::input(const InputColumn& column, const CaseUnits& units) {
  cell(name_of(column.note, units.system), UsedInputCell(column, units).value());
}

void RowWriter::finish() {
  if (format_ == BatchFormat::jsonl) out_.put('}');
  out_.put('\n');
}

// The one place a text that is not the program's own is made safe for its format.
void RowWriter::safe_text_value(std::string_view value) {
  if (format_ == BatchFormat::csv) {
    write_csv_cell(out_, value);
  } else {
    write_json_string(out_, value);
  }
}

void RowWriter::start(std::string_view column) {
  if (!first_) out_.put(',');
  first_ = false;
  if (format_ == BatchFormat::csv) return;
  out_.put('"');
  out_.put(column);
  out_.put("\":");
}

#pragma once
// One output row as a CSV line or a JSON object, cell after cell in the order of its columns:
// the writer of batch's rows, the record's and size's.
#include <string_view>

#include "cases/case_columns.h"
#include "cases/case_units.h"
#include "cases/output_columns.h"
#include "cases/row_format.h"
#include "formats/csv_text.h"
#include "formats/json_text.h"
#include "formats/text_out.h"

class RowWriter {
 public:
  RowWriter(TextOut& out, BatchFormat format);
  RowWriter(const RowWriter&) = delete;
  RowWriter& operator=(const RowWriter&) = delete;

  // A number that is not finite and an empty text are written as an empty value.
  void cell(std::string_view column, const CellValue& value);
  // The same after a lead a RowPlan wrote once: the separator and, in JSON, the key. Defined
  // here, with the value writers they call, so that a plan's loop over its cells inlines them.
  void cell_after(std::string_view lead, const CellValue& value) {
    out_.put(lead);
    value_of_cell(value);
  }
  void text_after(std::string_view lead, std::string_view value) {
    out_.put(lead);
    text_value(value);
  }
  void plain_text_after(std::string_view lead, std::string_view value) {
    out_.put(lead);
    plain_text_value(value);
  }
  void number(std::string_view column, double value);
  void text(std::string_view column, std::string_view value);
  // A text is_plain_text() holds, as it is.
  void plain_text(std::string_view column, std::string_view value);
  void nothing(std::string_view column) { text(column, {}); }
  // An input column with the value the pass in the job variables used, in the units of its row.
  void input(const InputColumn& column, const CaseUnits& units = {});
  void finish();

 private:
  void value_of_cell(const CellValue& value) {
    switch (value.kind) {
      case CellValue::Kind::number:
        return number_value(value.number);
      case CellValue::Kind::text:
        return value.plain ? plain_text_value(value.text) : text_value(value.text);
      case CellValue::Kind::nothing:
        return text_value({});
    }
  }
  void number_value(double value) {
    if (format_ == BatchFormat::csv) return write_csv_number(out_, value);
    write_json_number(out_, value);
  }
  // An empty text, as a row's empty cells are, is nothing to make safe.
  void text_value(std::string_view value) {
    if (!value.empty()) return safe_text_value(value);
    if (format_ == BatchFormat::jsonl) out_.put("null");
  }
  void safe_text_value(std::string_view value);
  void plain_text_value(std::string_view value) {
    if (format_ == BatchFormat::csv) return out_.put(value);
    if (value.empty()) return out_.put("null");
    out_.put('"');
    out_.put(value);
    out_.put('"');
  }
  // The separator and, in JSON, the column's key.
  void start(std::string_view column);

  TextOut& out_;
  BatchFormat format_;
  bool first_ = true;
};

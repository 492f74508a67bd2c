#include "cases/row_plan.h"

#include <cstring>

#include "cases/case_cells.h"
#include "cases/output_columns.h"
#include "cases/row_writer.h"
#include "cases/used_input_cell.h"
#include "formats/csv_reader.h"
#include "utf8.h"

namespace {

// A cell as a refused row echoes it: a control character becomes U+FFFD, as bytes that are not
// UTF-8 do when written, so that the echo holds nothing a terminal would act on.
class EchoedCell {
 public:
  explicit EchoedCell(std::string_view cell) {
    for (const char c : cell.substr(0, csv_max_cell_bytes)) {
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
  char bytes_[csv_max_cell_bytes * utf8_replacement_character.size()];
  std::size_t length_ = 0;
};

// In JSON Lines a number column's value is a number, or null, in a refused row too.
bool is_number_column(const InputColumn& column) {
  return column.kind != ColumnKind::text && column.kind != ColumnKind::choice;
}

}  // namespace

RowPlan::RowPlan(BatchFormat format, UnitSystem system, bool with_time)
    : format_(format), system_(system), first_input_(with_time ? 1 : 0) {
  if (with_time) add(time_column);
  for (const InputColumn& column : input_columns()) add(name_of(column.note, system));
  for (const OutputColumn& column : result_columns()) add(name_in(column, system));
  add(status_column);
  add(message_column);
}

// ",name" in CSV, whose header the leads also write; ",\"name\":" in JSON.
void RowPlan::add(std::string_view name) {
  const auto put = [this](std::string_view text) {
    std::memcpy(leads_.data() + used_, text.data(), text.size());
    used_ += text.size();
  };
  lead_begin_[count_] = used_;
  if (count_ > 0) put(",");
  if (format_ == BatchFormat::jsonl) put("\"");
  name_begin_[count_] = used_;
  put(name);
  name_end_[count_] = used_;
  if (format_ == BatchFormat::jsonl) put("\":");
  ++count_;
  lead_begin_[count_] = used_;
}

std::string_view RowPlan::lead(std::size_t cell) const {
  const std::size_t begin = lead_begin_[cell];
  const std::size_t end = format_ == BatchFormat::csv ? name_begin_[cell] : lead_begin_[cell + 1];
  return {leads_.data() + begin, end - begin};
}

std::string_view RowPlan::name(std::size_t cell) const {
  return {leads_.data() + name_begin_[cell], name_end_[cell] - name_begin_[cell]};
}

void RowPlan::write_header(TextOut& out) const {
  for (std::size_t i = 0; i < count_; ++i) {
    if (i > 0) out.put(',');
    out.put(name(i));
  }
  out.put('\n');
}

void RowPlan::write_row(TextOut& out, std::string_view time, const CaseUnits& units,
                        const PassResults& results) const {
  RowWriter row(out, format_);
  std::size_t cell = 0;
  if (first_input_ > 0) row.text_after(lead(cell++), time);
  for (const InputColumn& column : input_columns())
    row.cell_after(lead(cell++), UsedInputCell(column, units).value());
  const PassOutcome outcome = outcome_of(job, results, units.system);
  for (const OutputColumn& column : result_columns())
    row.cell_after(lead(cell++), value_in(column, outcome, units.system));
  row.plain_text_after(lead(cell++), text_of(level_of(outcome.checks.line)));
  row.text_after(lead(cell), {});
  row.finish();
}

void RowPlan::write_refused(TextOut& out, std::span<const std::string_view> cells,
                            std::string_view message) const {
  RowWriter row(out, format_);
  std::size_t cell = first_input_;
  const std::span<const InputColumn> inputs = input_columns();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string_view lead_of_cell = lead(cell++);
    double value = 0;
    if (format_ == BatchFormat::csv || !is_number_column(inputs[i])) {
      row.text_after(lead_of_cell, EchoedCell(cells[i]).view());
    } else if (number_of_cell(cells[i], value)) {
      row.cell_after(lead_of_cell, {CellValue::Kind::number, value, {}, false});
    } else {
      row.text_after(lead_of_cell, {});  // the message says why it is not a number
    }
  }
  for (std::size_t i = 0; i < result_column_count; ++i) row.text_after(lead(cell++), {});
  row.plain_text_after(lead(cell++), "refused");
  row.text_after(lead(cell), message);
  row.finish();
}

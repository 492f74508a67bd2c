#include "cases/row_plan.h"

#include <cstring>

#include "cases/case_cells.h"
#include "cases/output_columns.h"
#include "cases/row_writer.h"
#include "cases/used_input_cell.h"

RowPlan::RowPlan(BatchFormat format, UnitSystem system, bool with_time,
                 const TitleColumnsNamed& titles)
    : format_(format), system_(system) {
  add_outputs(with_time, nullptr, titles);
}

RowPlan::RowPlan(BatchFormat format, UnitSystem system, const LeadingColumns& leading,
                 const TitleColumnsNamed& titles)
    : format_(format), system_(system) {
  for (std::size_t i = 0; i < leading.names.size() && i < most_leading_cells; ++i)
    add(leading.names[i], {Cell::Kind::leading, nullptr, nullptr, i});
  add_outputs(false, leading.left_empty, titles);
}

void RowPlan::add_outputs(bool with_time, IgnoredColumn left_empty,
                          const TitleColumnsNamed& titles) {
  using K = Cell::Kind;
  if (with_time) add(time_column, {K::time, nullptr, nullptr});
  for (const InputColumn& column : input_columns()) {
    const bool empty = left_empty != nullptr && left_empty(column);
    add(name_of(column.note, system_), {empty ? K::empty : K::input, &column, nullptr});
    if (!titles_follow(column)) continue;
    for (const TitleColumn title : title_columns)
      if (titles[title]) add(words_of(title).name, {K::title, nullptr, nullptr, 0, title});
  }
  for (const OutputColumn& column : result_columns())
    add(name_in(column, system_), {K::result, nullptr, &column});
  add(status_column, {K::status, nullptr, nullptr});
  add(message_column, {K::message, nullptr, nullptr});
}

RowPlan::RowPlan(BatchFormat format, UnitSystem system, std::span<const std::string_view> names)
    : format_(format), system_(system) {
  for (const std::string_view name : names) {
    bool known = false;
    add(name, cell_named(name, system, known));
  }
}

RowPlan::Cell RowPlan::cell_named(std::string_view name, UnitSystem system, bool& known) {
  using K = Cell::Kind;
  known = true;
  if (name == time_column) return {K::time, nullptr, nullptr};
  if (name == status_column) return {K::status, nullptr, nullptr};
  if (name == message_column) return {K::message, nullptr, nullptr};
  if (const InputColumn* input = input_column_named(name, system))
    return {K::input, input, nullptr};
  if (const OutputColumn* result = result_column_named(name, system))
    return {K::result, nullptr, result};
  known = false;
  return {K::time, nullptr, nullptr};
}

bool RowPlan::known_names(std::span<const std::string_view> names, UnitSystem system) {
  if (names.size() > most_cells) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool known = false;
    cell_named(names[i], system, known);
    if (!known) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (names[j] == names[i]) return false;
  }
  return true;
}

// ",name" in CSV, whose header the leads also write; ",\"name\":" in JSON.
void RowPlan::add(std::string_view name, Cell cell) {
  const auto put = [this](std::string_view text) {
    std::memcpy(leads_.data() + used_, text.data(), text.size());
    used_ += text.size();
  };
  const auto from = [this](std::size_t begin) {
    return std::string_view(leads_.data() + begin, used_ - begin);
  };
  cells_[count_] = cell;
  const std::size_t lead_begin = used_;
  if (count_ > 0) put(",");
  if (format_ == BatchFormat::jsonl) put("\"");
  const std::size_t name_begin = used_;
  put(name);
  names_[count_] = from(name_begin);
  if (format_ == BatchFormat::jsonl) put("\":");
  leads_of_cells_[count_] = format_ == BatchFormat::csv
                                ? from(lead_begin).substr(0, name_begin - lead_begin)
                                : from(lead_begin);
  ++count_;
}

bool RowPlan::has_column(std::string_view column) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (name(i) == column) return true;
  return false;
}

void RowPlan::write_header(TextOut& out) const {
  for (std::size_t i = 0; i < count_; ++i) {
    if (i > 0) out.put(',');
    out.put(name(i));
  }
  out.put('\n');
}

void RowPlan::write_row(TextOut& out, std::string_view time, const CaseUnits& units,
                        const PassResults& results, std::span<const CellValue> leading,
                        const TitleTexts& titles) const {
  using K = Cell::Kind;
  RowWriter row(out, format_);
  const PassOutcome outcome = outcome_of(job, results, units.system);
  for (std::size_t i = 0; i < count_; ++i) {
    const Cell& cell = cells_[i];
    switch (cell.kind) {
      case K::time:
        row.text_after(lead(i), time);
        break;
      case K::input:
        row.cell_after(lead(i), UsedInputCell(*cell.input, units).value());
        break;
      case K::empty:
        row.text_after(lead(i), {});
        break;
      case K::leading:
        row.cell_after(lead(i), leading[cell.place]);
        break;
      case K::title:
        row.text_after(lead(i), titles[cell.title]);
        break;
      case K::result:
        row.cell_after(lead(i), value_in(*cell.result, outcome, units.system));
        break;
      case K::status:
        row.plain_text_after(lead(i), text_of(level_of(outcome.checks.line)));
        break;
      case K::message:
        row.text_after(lead(i), {});
        break;
    }
  }
  row.finish();
}

void RowPlan::write_refused(TextOut& out, std::span<const std::string_view> cells,
                            std::string_view message, std::span<const CellValue> leading,
                            const TitleTexts& titles) const {
  using K = Cell::Kind;
  RowWriter row(out, format_);
  for (std::size_t i = 0; i < count_; ++i) {
    const Cell& cell = cells_[i];
    double value = 0;
    switch (cell.kind) {
      case K::leading:
        row.cell_after(lead(i), leading[cell.place]);
        break;
      case K::title:
        row.text_after(lead(i), titles[cell.title]);
        break;
      case K::input:
      case K::empty: {
        const std::string_view given = cells[index_of(*cell.input)];
        // In JSON Lines a number column's value is a number, or null, in a refused row too.
        if (format_ == BatchFormat::csv || !is_number_column(*cell.input)) {
          row.text_after(lead(i), given);
        } else if (number_of_cell(given, value)) {
          row.cell_after(lead(i), {CellValue::Kind::number, value, {}, false});
        } else if (cell.input->kind == ColumnKind::schedule) {
          row.text_after(lead(i), given);  // a schedule's name
        } else {
          row.text_after(lead(i), {});  // the message says why it is not a number
        }
        break;
      }
      case K::status:
        row.plain_text_after(lead(i), "refused");
        break;
      case K::message:
        row.text_after(lead(i), message);
        break;
      case K::time:
      case K::result:
        row.text_after(lead(i), {});
        break;
    }
  }
  row.finish();
}

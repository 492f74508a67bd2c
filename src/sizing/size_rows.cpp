#include "sizing/size_rows.h"

#include "cases/row_writer.h"
#include "sizing/size_columns.h"
#include "sizing/size_limits.h"

namespace {

std::string_view yes_or_no(bool yes) {
  return yes ? "yes" : "no";
}

// A refusal, as batch refuses its row: the cells as given, empty results and the message.
void write_refused_cell(RowWriter& row, const SizeColumn& column, const SizeAnswer& answer) {
  const std::string_view name = name_in(column, answer.units->system);
  switch (column.cell) {
    case SizeCell::input:
      row.text(name, (*answer.given)[index_of(*column.input)]);
      return;
    case SizeCell::status:
      row.plain_text(name, "refused");
      return;
    case SizeCell::message:
      row.text(name, answer.refusal);
      return;
    default:
      row.nothing(name);
      return;
  }
}

void write_computed_cell(RowWriter& row, const SizeColumn& column, const SizeAnswer& answer) {
  const PassOutcome& outcome = *answer.outcome;
  const UnitSystem system = answer.units->system;
  const std::string_view name = name_in(column, system);
  switch (column.cell) {
    case SizeCell::input:
      row.input(*column.input, *answer.units);
      return;
    case SizeCell::result:
      row.cell(name, value_in(*column.result, outcome, system));
      return;
    case SizeCell::judged_loss:
      row.cell(name, judged_loss_in(outcome, system));
      return;
    case SizeCell::status:
      row.plain_text(name, text_of(level_of(outcome.checks.line)));
      return;
    default:
      row.nothing(name);
      return;
  }
}

void write_cell(RowWriter& row, const SizeColumn& column, const SizeAnswer& answer) {
  switch (column.cell) {
    case SizeCell::case_number:
      row.number(column.name, static_cast<double>(answer.case_number));
      return;
    case SizeCell::meets_limits:
    case SizeCell::smallest_meeting: {
      const bool yes =
          column.cell == SizeCell::meets_limits ? answer.meets_limits : answer.smallest_meeting;
      row.text(column.name, answer.whole_case_refused ? std::string_view() : yes_or_no(yes));
      return;
    }
    default:
      break;
  }
  if (answer.outcome == nullptr) {
    write_refused_cell(row, column, answer);
  } else {
    write_computed_cell(row, column, answer);
  }
}

}  // namespace

void SizeRows::start(TextOut& out) {
  if (format_ != BatchFormat::csv) return;
  bool first = true;
  for (const SizeColumn& column : size_columns()) {
    if (!first) out.put(',');
    first = false;
    out.put(name_in(column, system_));
  }
  out.put('\n');
}

void SizeRows::answer(const SizeAnswer& answer, TextOut& out) {
  RowWriter row(out, format_);
  for (const SizeColumn& column : size_columns()) write_cell(row, column, answer);
  row.finish();
}

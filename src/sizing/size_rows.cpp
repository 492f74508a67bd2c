/*
 * Turns each sized answer into one CSV or JSON Lines row, drawing a cell from the answer itself,
 * its pass outcome, its costs or its refusal. A plain sizing finishes each row straight into the
 * output. An economic one leaves its rows open in a held buffer and notes where each stops,
 * because the least_cost cell depends on all sizes of the case; end_case then copies the rows out,
 * closes them and clears the state for the next case. start has to come first, since the rows use
 * the title columns it keeps.
 */
#include "sizing/size_rows.h"

#include "cases/row_writer.h"
#include "formats/csv_reader.h"
#include "sizing/size_columns.h"
#include "sizing/size_limits.h"

namespace {

// A row holds at most one cell per column, each at most a case cell's bytes, escaped in JSON as
// \uXXXX per byte at worst, with its key: the bound of the rows an economic sizing holds.
constexpr std::size_t most_row_bytes = size_column_count * (6 * csv_max_cell_bytes + 64);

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
      // Results are written as empty cells rather than skipped, so a refused CSV row keeps its
      // cells under the header's names.
      row.nothing(name);
      return;
  }
}

// Follows the outcome pointer untested: write_cell sends only answers that have one here. Input
// cells come from the row writer in the run's units, not from answer.given.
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
    case SizeCell::message:
      // A computed size has no refusal to show, so in an economic sizing the message cell carries
      // the text of its cost gap.
      if (answer.economics != nullptr) {
        row.text(name, cost_gap_text(answer.economics->gap));
        return;
      }
      row.nothing(name);
      return;
    default:
      row.nothing(name);
      return;
  }
}

// A cost cell; empty when the size has no costs.
void write_cost_cell(RowWriter& row, const SizeColumn& column, const SizeAnswer& answer) {
  const SizeEconomics* economics = answer.economics;
  if (economics == nullptr || economics->gap != CostGap::none) return row.nothing(column.name);
  row.number(column.name, cost_in(column.cell, economics->costs));
}

void write_cell(RowWriter& row, const SizeColumn& column, const SizeAnswer& answer) {
  switch (column.cell) {
    case SizeCell::title:
      row.text(column.name,
               answer.titles == nullptr ? std::string_view() : (*answer.titles)[column.title]);
      return;
    case SizeCell::case_number:
      row.number(column.name, static_cast<double>(answer.case_number));
      return;
    case SizeCell::meets_limits:
    case SizeCell::smallest_meeting: {
      const bool yes =
          column.cell == SizeCell::meets_limits ? answer.meets_limits : answer.smallest_meeting;
      // A size refused alone still gets yes or no from its flags; only a case refused as a whole
      // leaves both cells empty, as none of its sizes was judged.
      row.text(column.name, answer.whole_case_refused ? std::string_view() : yes_or_no(yes));
      return;
    }
    case SizeCell::installed_cost:
    case SizeCell::annual_capital_cost:
    case SizeCell::annual_energy_cost:
    case SizeCell::total_annual_cost:
      write_cost_cell(row, column, answer);
      return;
    case SizeCell::least_cost:
      return;  // written when the case ends
    default:
      break;
  }
  if (answer.outcome == nullptr) {
    write_refused_cell(row, column, answer);
  } else {
    write_computed_cell(row, column, answer);
  }
}

// The least_cost cell and the row's end: yes, no, or empty for a refused case.
void end_held_row(TextOut& out, BatchFormat format, std::string_view least_cost) {
  if (format == BatchFormat::csv) {
    // The held row was never finished, so its last separator is put here by hand. This needs
    // least_cost to be the last column, in the header as well.
    out.put(',');
    out.put(least_cost);
    out.put('\n');
    return;
  }
  // The held JSON object is still open: a choice of yes ends it with ,"least_cost":"yes"} and a
  // newline.
  out.put(",\"least_cost\":");
  if (least_cost.empty()) {
    out.put("null");
  } else {
    out.put('"');
    out.put(least_cost);
    out.put('"');
  }
  out.put("}\n");
}

}  // namespace

SizeRows::SizeRows(BatchFormat format, UnitSystem system, bool economic)
    : format_(format),
      system_(system),
      economic_(economic),
      held_storage_(economic ? most_pipe_sizes * most_row_bytes : 0) {
  held_.emplace(held_storage_);
}

void SizeRows::start(TextOut& out, const TitleColumnsNamed& titles) {
  // Kept before the early return, since JSON Lines rows apply the same is_written test as the CSV
  // header.
  titles_ = titles;
  if (format_ != BatchFormat::csv) return;
  bool first = true;
  for (const SizeColumn& column : size_columns(economic_)) {
    if (!is_written(column, titles_)) continue;
    if (!first) out.put(',');
    first = false;
    out.put(name_in(column, system_));
  }
  out.put('\n');
}

void SizeRows::answer(const SizeAnswer& answer, TextOut& out) {
  if (!economic_) {
    RowWriter row(out, format_);
    for (const SizeColumn& column : size_columns())
      if (is_written(column, titles_)) write_cell(row, column, answer);
    row.finish();
    return;
  }
  // finish is not called on this row: it must stay open for end_held_row to close it.
  RowWriter row(*held_, format_);
  for (const SizeColumn& column : size_columns(true))
    if (is_written(column, titles_)) write_cell(row, column, answer);
  // The row's index is offered before the increment below, so end_case can compare index() with
  // its loop counter.
  if (answer.economics != nullptr)
    least_cost_.offer(rows_held_, *answer.economics, answer.meets_limits);
  // A refused case, and a steam line, which is not sized by cost, choose no size.
  no_choice_ = no_choice_ || answer.whole_case_refused ||
               (answer.economics != nullptr && answer.economics->gap == CostGap::steam);
  // Rows of 120 and 130 bytes give ends of 120 and 250, and end_case cuts the second as 130 bytes
  // from 120. The array has room for most_pipe_sizes rows in a case.
  row_ends_[static_cast<std::size_t>(rows_held_++)] = held_->text().size();
}

void SizeRows::end_case(TextOut& out) {
  if (!economic_) return;
  const std::string_view held = held_->text();
  std::size_t begin = 0;
  for (int i = 0; i < rows_held_; ++i) {
    const std::size_t end = row_ends_[static_cast<std::size_t>(i)];
    out.put(held.substr(begin, end - begin));
    // One answer that sets no_choice_ empties this cell in every row of the case, not just its
    // own.
    end_held_row(out, format_,
                 no_choice_ ? std::string_view() : yes_or_no(i == least_cost_.index()));
    begin = end;
  }
  // Starts the held text afresh over the same storage; the view in held must not be read after
  // this.
  held_.emplace(held_storage_);
  rows_held_ = 0;
  no_choice_ = false;
  least_cost_.reset();
}

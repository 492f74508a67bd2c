/*
 * Writes lines as CSV or JSON Lines rows: leading cells for the line, then the case's own columns.
 * start builds one row plan for first segments and one for later ones; after it, each line goes
 * through begin_line, its segments and total, in that order. Segment rows are written through the
 * plans, while the total row is built cell by cell. The check line of the worst segment is kept
 * between calls so that the total can repeat it.
 */
#include "line/line_rows.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "cases/case_cells.h"
#include "cases/output_columns.h"
#include "cases/row_writer.h"
#include "line/segment_cells.h"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The column is recognised by the job variable it sets, not by its name, which changes with the
// unit system. get_if gives null for a variable of another type.
bool is_length(const InputColumn& column) {
  if (column.field == nullptr) return false;
  const auto* real = std::get_if<double JobVariables::*>(&column.field->variable);
  return real != nullptr && *real == &JobVariables::straight_length_ft;
}

// The total row's input cells, the title cells after the fluid's: all empty but, for a line
// computed, its straight length and its elevation change.
void total_inputs(RowWriter& row, const LineTotals* computed, const TitleColumnsNamed& titles,
                  UnitSystem system) {
  for (const InputColumn& column : input_columns()) {
    const std::string_view name = name_of(column.note, system);
    if (computed != nullptr && is_length(column)) {
      row.number(name, in_system(column.note.quantity, computed->length_ft, system));
    } else if (computed != nullptr && column.batch_only == &JobVariables::elevation_change_ft) {
      row.number(name, in_system(column.note.quantity, computed->elevation_change_ft, system));
    } else {
      // An empty cell is still written under its name, so the total row keeps the same columns as
      // the segment rows.
      row.nothing(name);
    }
    if (!titles_follow(column)) continue;
    for (const TitleColumn title : title_columns)
      if (titles[title]) row.nothing(words_of(title).name);
  }
}

// The total row's results: the equivalent length, the pressure change, the outlet and the check.
void total_results(RowWriter& row, const LineTotals& totals, std::string_view check,
                   UnitSystem system) {
  using R = ResultColumn;
  // Result columns outside this table keep NaN below and come out empty, since they have no
  // meaning for a whole line.
  const std::array<std::pair<ResultColumn, double>, 3> figures = {{
      {R::total_equivalent_length_ft, totals.equivalent_length_ft},
      {R::total_pressure_change_psi, total_pressure_change_psi(totals)},
      {R::outlet_pressure_psia, totals.outlet_pressure_psia},
  }};
  for (const OutputColumn& column : result_columns()) {
    const std::string_view name = name_in(column, system);
    if (column.id == R::check) {
      row.text(name, check);
      continue;
    }
    double value = not_a_number;
    for (const auto& [id, figure] : figures)
      if (column.id == id) value = in_system(column.quantity, figure, system);
    row.number(name, value);
  }
}

}  // namespace

// A null si_flow means the row's flow is already in the job's units. Otherwise the factor applies:
// with 0.2271, a job flow of 100 becomes 22.71.
double flow_in_row_units(double job_flow, const CaseUnits& units) {
  return units.si_flow == nullptr ? job_flow : job_flow * units.si_flow->si_per_us;
}

// The names must be added in the order in which line_cells adds its values, because total pairs
// the two by index. The array's two spare places are for the solved columns.
LeadingNames::LeadingNames(UnitSystem system, LineLayout layout) {
  if (layout.line_columns)
    for (const LineColumn column : segment_columns) names_[count_++] = name_in(column, system);
  if (layout.solved_columns) {
    names_[count_++] = name_in(LineColumn::solved_for, system);
    names_[count_++] = name_in(LineColumn::solved_value, system);
  }
}

LineRows::LineRows(BatchFormat format, UnitSystem system, LineLayout layout)
    : format_(format), system_(system), layout_(layout), leading_(system, layout) {}

// Must run before any segment, which dereferences the plans made here. The heading is written
// once, from the first segment's plan, and serves the later rows too.
void LineRows::start(TextOut& out, const TitleColumnsNamed& titles) {
  titles_ = titles;
  first_.emplace(format_, system_, LeadingColumns{leading_.names(), nullptr}, titles);
  later_.emplace(format_, system_, LeadingColumns{leading_.names(), inherited_by_segment}, titles);
  if (format_ == BatchFormat::csv) first_->write_header(out);
}

// The output and the name are kept as a pointer and a view, so both must outlive the line's total.
// Clearing the check keeps the previous line's text out of this one's total.
void LineRows::begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                          std::optional<SolvedCells> solved) {
  out_ = &out;
  name_ = name;
  units_ = units;
  solved_ = solved;
  worst_check_.clear();
}

// Fills the shared cells_ in the order of LeadingNames and returns a view of it, so the next call
// overwrites the result. A null row, as for a total, leaves the cells read from the input empty.
std::span<const CellValue> LineRows::line_cells(std::string_view segment,
                                                const SegmentAnswer& figures, const CaseRow* row,
                                                double operating_flow) {
  std::size_t count = 0;
  const auto number = [&](double value) { cells_[count++] = {CellValue::Kind::number, value, {}}; };
  const auto text = [&](std::string_view value) {
    cells_[count++] = {CellValue::Kind::text, 0, value};
  };
  const auto cell_of = [&](LineColumn column) {
    return row != nullptr ? line_cell(*row, column) : std::string_view();
  };
  // A cell given as a number, as given; empty when none.
  const auto given_number = [&](LineColumn column) {
    double value = not_a_number;
    number_of_cell(cell_of(column), value);
    number(value);
  };
  const auto figure = [&](LineColumn column, double us_value) {
    number(value_in(column, us_value, system_));
  };
  if (layout_.line_columns) {
    // Cells hold views, so the text is copied into a member that outlives the argument.
    segment_text_.assign(segment);
    text(name_);
    text(segment_text_);
    figure(LineColumn::distance, figures.distance_ft);
    figure(LineColumn::segment_inlet_pressure, figures.inlet_pressure_psia);
    figure(LineColumn::segment_density, figures.density_lb_ft3);
    number(figures.transition_k);
    given_number(LineColumn::reducer_angle);
    text(cell_of(LineColumn::pump_curve));
    given_number(LineColumn::npsh_required);
    // The vapour pressure used, so that "water" reads back as the same row.
    if (std::isnan(figures.vapour_pressure_psia)) {
      text(cell_of(LineColumn::vapour_pressure));
    } else {
      figure(LineColumn::vapour_pressure, figures.vapour_pressure_psia);
    }
    given_number(LineColumn::destination_pressure);
    figure(LineColumn::pump_head, figures.pump_head_ft);
    figure(LineColumn::npsh_available, figures.npsh_available_ft);
    number(figures.npsh_margin_ratio);
    // Already in the row's flow units, so it skips the conversion that figure makes.
    number(operating_flow);
  }
  if (layout_.solved_columns) {
    // An unsolved line still fills both cells, which keeps the values level with the names.
    text(solved_ ? solved_->quantity : std::string_view());
    number(solved_ ? solved_->value : not_a_number);
  }
  return {cells_.data(), count};
}

void LineRows::segment(const SegmentAnswer& answer) {
  const std::string number = std::to_string(answer.number);
  const bool first = answer.number <= 1;
  const RowPlan& plan = first ? *first_ : *later_;
  const TitleTexts titles = first ? title_cells_of(answer.row) : TitleTexts{};
  // A refused segment keeps its input cells, but its figures are replaced with NaN so that a
  // default 0 is not printed as a result. The pump figures are NaN by default.
  if (answer.results == nullptr) {
    const SegmentAnswer empty{.number = answer.number,
                              .row = answer.row,
                              .distance_ft = not_a_number,
                              .inlet_pressure_psia = not_a_number,
                              .density_lb_ft3 = not_a_number,
                              .transition_k = not_a_number,
                              .totals = answer.totals};
    plan.write_refused(*out_, cells_by_column(answer.row), answer.refusal,
                       line_cells(number, empty, &answer.row, not_a_number), titles);
    return;
  }
  const PassOutcome outcome = outcome_of(job, *answer.results, system_);
  // The totals already include this segment, so a match means it is the worst so far. If segment 1
  // and then segment 3 is the worst, segment 3's check line replaces segment 1's and reaches the
  // total.
  if (answer.totals.worst_segment == answer.number) worst_check_ = outcome.check_line;
  plan.write_row(*out_, {}, units_, *answer.results,
                 line_cells(number, answer, &answer.row, not_a_number), titles);
}

void LineRows::total(const LineMarch& march, std::string_view refusal) {
  if (!layout_.total_rows) return;
  RowWriter row(*out_, format_);
  const LineTotals& totals = march.totals;
  // computed and stopped can both be true. When a march is refused at segment 3 after two were
  // computed, the total shows the figures of those two with the status "refused". A refusal of the
  // whole line leaves the figures empty.
  const bool computed = refusal.empty() && totals.segments > 0;
  const bool stopped = !refusal.empty() || march.end == LineEnd::refused;
  const CaseHeader no_header{};
  // The row member is a reference and must bind to something, so it gets an empty row. line_cells
  // is passed a null row pointer and reads none of it.
  const SegmentAnswer figures{
      .number = 0,
      .row = {{}, no_header},
      .distance_ft = computed ? totals.length_ft : not_a_number,
      .inlet_pressure_psia = computed ? totals.inlet_pressure_psia : not_a_number,
      .density_lb_ft3 = not_a_number,
      .transition_k = not_a_number,
      .pump_head_ft = computed && march.pump_head_ft > 0 ? march.pump_head_ft : not_a_number,
      .totals = totals};
  const std::span<const CellValue> leading =
      line_cells(total_segment, figures, nullptr,
                 computed ? flow_in_row_units(march.operating_flow, units_) : not_a_number);
  // The total has no row plan to place its leading cells, so each is written under the name at the
  // same index.
  for (std::size_t i = 0; i < leading.size(); ++i) row.cell(leading_.names()[i], leading[i]);
  total_inputs(row, computed ? &totals : nullptr, titles_, system_);
  if (computed) {
    total_results(row, totals, worst_check_.view(), system_);
  } else {
    for (const OutputColumn& column : result_columns()) row.nothing(name_in(column, system_));
  }
  row.text(status_column, stopped ? "refused" : text_of(totals.worst));
  row.text(message_column, stopped_line_text(march, refusal));
  row.finish();
}

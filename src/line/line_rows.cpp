#include "line/line_rows.h"

#include <array>
#include <limits>
#include <string>

#include "cases/case_cells.h"
#include "cases/case_output.h"
#include "cases/row_writer.h"
#include "line/segment_cells.h"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// A US figure in the column's unit of the system.
double in_system(const SiForm& si, double us_value, UnitSystem system) {
  return system == UnitSystem::si && !si.name.empty() ? to_si(si.conversion, us_value) : us_value;
}

bool is_length(const InputColumn& column) {
  if (column.field == nullptr) return false;
  const auto* real = std::get_if<double JobVariables::*>(&column.field->variable);
  return real != nullptr && *real == &JobVariables::straight_length_ft;
}

// The total row's input cells: the line's straight length and its elevation change.
void total_inputs(RowWriter& row, const LineTotals& totals, UnitSystem system) {
  for (const InputColumn& column : input_columns()) {
    const std::string_view name = words_of(column.note, system).name;
    if (is_length(column)) {
      row.number(name, in_system(column.note.si, totals.length_ft, system));
    } else if (column.batch_only == &JobVariables::elevation_change_ft) {
      row.number(name, in_system(column.note.si, totals.elevation_change_ft, system));
    } else {
      row.nothing(name);
    }
  }
}

// The total row's results: the equivalent length, the pressure change, the outlet and the check.
void total_results(RowWriter& row, const LineTotals& totals, std::string_view check,
                   UnitSystem system) {
  const std::array<std::pair<std::string_view, double>, 3> figures = {{
      {"total_equivalent_length_ft", totals.equivalent_length_ft},
      {"total_pressure_change_psi", total_pressure_change_psi(totals)},
      {"outlet_pressure_psia", totals.outlet_pressure_psia},
  }};
  for (const OutputColumn& column : result_columns()) {
    const std::string_view name = name_in(column, system);
    if (column.name == "check") {
      row.text(name, check);
      continue;
    }
    double value = not_a_number;
    for (const auto& [figure_name, figure] : figures)
      if (column.name == figure_name) value = in_system(column.si, figure, system);
    row.number(name, value);
  }
}

}  // namespace

void LineRows::start(TextOut& out) {
  if (format_ != BatchFormat::csv) return;
  std::array<std::string_view, segment_columns.size() + 2> names;
  std::size_t count = 0;
  if (layout_.line_columns)
    for (const LineColumn column : segment_columns) names[count++] = name_in(column, system_);
  if (layout_.solved_columns) {
    names[count++] = name_in(LineColumn::solved_for, system_);
    names[count++] = name_in(LineColumn::solved_value, system_);
  }
  write_csv_header(out, std::span<const std::string_view>(names.data(), count), system_);
}

void LineRows::begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                          std::optional<SolvedCells> solved) {
  out_ = &out;
  name_ = name;
  units_ = units;
  solved_ = solved;
  worst_check_.clear();
}

void LineRows::line_cells(RowWriter& row, std::string_view segment, double distance_ft,
                          double inlet_psia, double density_lb_ft3, double transition_k,
                          std::string_view reducer_angle) {
  if (layout_.line_columns) {
    const auto number = [&](LineColumn column, double value) {
      row.number(name_in(column, system_), value_in(column, value, system_));
    };
    row.text(name_in(LineColumn::line, system_), name_);
    row.text(name_in(LineColumn::segment, system_), segment);
    number(LineColumn::distance, distance_ft);
    number(LineColumn::segment_inlet_pressure, inlet_psia);
    number(LineColumn::segment_density, density_lb_ft3);
    number(LineColumn::transition_k, transition_k);
    double angle = not_a_number;
    number_of_cell(reducer_angle, angle);
    row.number(name_in(LineColumn::reducer_angle, system_), angle);
  }
  if (!layout_.solved_columns) return;
  row.text(name_in(LineColumn::solved_for, system_), solved_ ? solved_->quantity : "");
  row.number(name_in(LineColumn::solved_value, system_), solved_ ? solved_->value : not_a_number);
}

void LineRows::segment(const SegmentAnswer& answer) {
  RowWriter row(*out_, format_);
  const std::string number = std::to_string(answer.number);
  const std::string_view angle = line_cell(answer.row, LineColumn::reducer_angle);
  if (answer.results == nullptr) {
    line_cells(row, number, not_a_number, not_a_number, not_a_number, not_a_number, angle);
    write_refused_cells(row, format_, cells_by_column(answer.row), answer.refusal, system_);
  } else {
    line_cells(row, number, answer.distance_ft, answer.inlet_pressure_psia, answer.density_lb_ft3,
               answer.transition_k, angle);
    const PassOutcome outcome = outcome_of(job, *answer.results, system_);
    if (answer.totals.worst_segment == answer.number) worst_check_ = outcome.check_line;
    write_case_cells(row, units_, *answer.results,
                     answer.number > 1 ? inherited_by_segment : nullptr);
  }
  row.finish();
}

void LineRows::total(const LineMarch& march, std::string_view refusal) {
  if (!layout_.total_rows) return;
  RowWriter row(*out_, format_);
  const LineTotals& totals = march.totals;
  const bool computed = refusal.empty() && totals.segments > 0;
  const bool stopped = !refusal.empty() || march.end == LineEnd::refused;
  const std::string refused_segment =
      "SEGMENT " + std::to_string(march.last_segment) + " IS REFUSED";
  line_cells(row, total_segment, computed ? totals.length_ft : not_a_number,
             computed ? totals.inlet_pressure_psia : not_a_number, not_a_number, not_a_number, {});
  if (computed) {
    total_inputs(row, totals, system_);
    total_results(row, totals, worst_check_.view(), system_);
  } else {
    for (const InputColumn& column : input_columns())
      row.nothing(words_of(column.note, system_).name);
    for (const OutputColumn& column : result_columns()) row.nothing(name_in(column, system_));
  }
  row.text(status_column, stopped ? "refused" : text_of(totals.worst));
  row.text(message_column, !refusal.empty() ? refusal
                           : stopped        ? std::string_view(refused_segment)
                                            : std::string_view());
  row.finish();
}

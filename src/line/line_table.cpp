#include "line/line_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cases/output_columns.h"
#include "cases/used_input_cell.h"
#include "display/number_text.h"
#include "formats/safe_text.h"
#include "model/quantities.h"

namespace {

struct TableColumn {
  std::string_view name;
  std::string_view us_unit;
  std::string_view si_unit;
};

constexpr std::array<TableColumn, line_table_column_count> table_columns = {{
    {"segment", "", ""},
    {"distance", "ft", "m"},
    {"size", "in", "DN"},
    {"inside", "in", "mm"},
    {"length", "ft", "m"},
    {"reducer", "K", "K"},
    {"inlet", "psia", "kPa"},
    {"density", "lb/ft3", "kg/m3"},
    {"velocity", "ft/s", "m/s"},
    {"outlet", "psia", "kPa"},
    {"status", "", ""},
}};

// A figure to its decimals; one of more than 17 digits before the point in the free format's
// exponent form (1.5E+20), as its digits would fill no column.
std::string fixed(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  if (std::fabs(value) >= 1e17) {
    const Text text = free_format(value);
    std::string_view digits = text.view();
    if (digits.starts_with(' ')) digits.remove_prefix(1);
    if (digits.ends_with(' ')) digits.remove_suffix(1);
    return std::string(digits);
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string cell_text(const CellValue& value) {
  if (value.kind == CellValue::Kind::text) return std::string(value.text);
  if (value.kind != CellValue::Kind::number) return {};
  char text[48];
  std::snprintf(text, sizeof text, "%g", value.number);
  return text;
}

const InputColumn& input_named(std::string_view name) {
  return *input_column_named(name);
}

}  // namespace

void LineTable::begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                           std::optional<SolvedCells> solved) {
  out_ = &out;
  heading_ = "Line " + (name.empty() ? std::string("(unnamed)") : std::string(name));
  solved_ = solved;
  answer_units_ = units;
  flow_unit_.clear();
  lines_.clear();
  worst_check_.clear();
}

std::string LineTable::solved_heading() const {
  if (!solved_) return {};
  const bool flow = solved_->quantity == "flow";
  char value[48];
  std::snprintf(value, sizeof value, "%.10g", solved_->value);
  std::string text =
      std::string(flow ? "   Solved for flow: " : "   Solved for inlet pressure: ") + value + " ";
  return text + (flow ? flow_unit_ : system_ == UnitSystem::si ? "kPa" : "psia");
}

void LineTable::segment(const SegmentAnswer& answer) {
  Line line;
  line.cells[0] = std::to_string(answer.number);
  if (answer.results == nullptr) {
    line.note = "refused: " + std::string(answer.refusal);
    lines_.push_back(std::move(line));
    return;
  }
  const CaseUnits units{system_};
  if (answer.number == 1)
    flow_unit_ = cell_text(UsedInputCell(input_named("flow_units"), answer_units_).value());
  const PassOutcome outcome = outcome_of(job, *answer.results, system_);
  const ResultsFigures& figures = answer.results->figures;
  const bool si = system_ == UnitSystem::si;
  line.cells[1] = fixed(in_system(Quantity::length, answer.distance_ft, system_), 1);
  line.cells[2] = cell_text(UsedInputCell(input_named("nominal_size_in"), units).value());
  line.cells[3] =
      fixed(in_system(Quantity::diameter, job.pipe_inside_diameter_in, system_), si ? 1 : 3);
  line.cells[4] = fixed(in_system(Quantity::length, job.straight_length_ft, system_), 1);
  line.cells[5] = fixed(answer.transition_k, 3);
  line.cells[6] =
      fixed(in_system(Quantity::absolute_pressure, answer.inlet_pressure_psia, system_), 2);
  line.cells[7] = fixed(in_system(Quantity::density, answer.density_lb_ft3, system_), 4);
  line.cells[8] = fixed(in_system(Quantity::velocity, job.velocity_fps, system_), 2);
  line.cells[9] =
      figures.flow_is_choked
          ? "choked"
          : fixed(in_system(Quantity::absolute_pressure, figures.outlet_pressure_psia, system_), 2);
  line.cells[10] = std::string(text_of(level_of(outcome.checks.line)));
  if (answer.totals.worst_segment == answer.number)
    worst_check_ = std::string(outcome.check_line.view());
  lines_.push_back(std::move(line));
}

void LineTable::total(const LineMarch& march, std::string_view refusal) {
  TextOut& out = *out_;
  if (!first_line_) out.put('\n');
  first_line_ = false;
  put_safe_text(out, heading_ + solved_heading());
  out.put('\n');
  const LineTotals& totals = march.totals;
  Line total;
  total.cells[0] = "total";
  if (refusal.empty() && totals.segments > 0) {
    total.cells[1] = fixed(in_system(Quantity::length, totals.length_ft, system_), 1);
    total.cells[4] = total.cells[1];
    total.cells[6] =
        fixed(in_system(Quantity::absolute_pressure, totals.inlet_pressure_psia, system_), 2);
    total.cells[9] =
        fixed(in_system(Quantity::absolute_pressure, totals.outlet_pressure_psia, system_), 2);
    total.cells[10] =
        march.end == LineEnd::refused ? std::string("refused") : std::string(text_of(totals.worst));
  } else {
    total.note = "refused: " + stopped_line_text(march, refusal);
  }
  std::array<std::size_t, line_table_column_count> widths{};
  for (std::size_t i = 0; i < table_columns.size(); ++i) {
    const TableColumn& column = table_columns[i];
    widths[i] = std::max(column.name.size(),
                         (system_ == UnitSystem::si ? column.si_unit : column.us_unit).size());
    for (const Line& line : lines_) widths[i] = std::max(widths[i], line.cells[i].size());
    widths[i] = std::max(widths[i], total.cells[i].size());
  }
  const auto put_cells = [&](const auto& cell_of, std::string_view note) {
    std::string text;
    for (std::size_t i = 0; i < table_columns.size(); ++i) {
      const std::string cell(cell_of(i));
      if (i > 0) text += "  ";
      // The segment and the status to the left, the figures to the right.
      const bool left = i == 0 || i == table_columns.size() - 1;
      const std::string pad(widths[i] - cell.size(), ' ');
      text += left ? cell + pad : pad + cell;
    }
    if (!note.empty()) text += "  " + std::string(note);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    put_safe_text(out, text);
    out.put('\n');
  };
  put_cells([](std::size_t i) { return table_columns[i].name; }, {});
  put_cells(
      [&](std::size_t i) {
        return system_ == UnitSystem::si ? table_columns[i].si_unit : table_columns[i].us_unit;
      },
      {});
  for (const Line& line : lines_)
    put_cells([&](std::size_t i) { return std::string_view(line.cells[i]); }, line.note);
  put_cells([&](std::size_t i) { return std::string_view(total.cells[i]); }, total.note);
  if (!worst_check_.empty()) {
    put_safe_text(out, "check: " + worst_check_);
    out.put('\n');
  }
}

std::unique_ptr<LineWriter> line_writer(LineFormat format, UnitSystem system, LineLayout layout) {
  if (format == LineFormat::table) return std::make_unique<LineTable>(system);
  return std::make_unique<LineRows>(
      format == LineFormat::jsonl ? BatchFormat::jsonl : BatchFormat::csv, system, layout);
}

/*
 * Lays out a run of lines as aligned text. begin_line clears what the line before left, segment
 * turns an answer and the shared job into cells of text, and total writes the heading, the column
 * names and units, the kept rows and the total row. Nothing is written before total, because the
 * column widths, the choice of columns and the flow unit in the heading depend on the segments.
 * The calls must therefore come in that order for each line. line_writer chooses between this
 * table and rows of CSV or JSON Lines.
 */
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

// The enumerators index table_columns, the widths and a row's cells, so their order must be that
// of table_columns.
enum Column : std::size_t {
  segment_number,
  distance,
  size,
  inside,
  length,
  reducer,
  inlet,
  density,
  velocity,
  outlet,
  pump_head,
  npsh_available,
  npsh_margin,
  status,
};

// A shorter list than line_table_column_count would still compile and leave the last columns
// without names, so a new column needs its enumerator, its entry here and the count changed
// together.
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
    {"head", "ft", "m"},
    {"NPSHa", "ft", "m"},
    {"margin", "", ""},
    {"status", "", ""},
}};

// The columns of a line without a pump, and of one with.
constexpr Column plain_columns[] = {segment_number, distance, size,     inside, length, reducer,
                                    inlet,          density,  velocity, outlet, status};
constexpr Column pumped_columns[] = {segment_number, distance, size,      inlet,
                                     velocity,       outlet,   pump_head, npsh_available,
                                     npsh_margin,    status};

// A figure to its decimals; one of more than 17 digits before the point in the free format's
// exponent form (1.5E+20), as its digits would fill no column.
std::string fixed(double value, int decimals) {
  // A figure that is NaN or infinite becomes an empty cell; a segment without a pump gets its
  // blank head this way.
  if (!std::isfinite(value)) return {};
  if (std::fabs(value) >= 1e17) {
    const Text text = free_format(value);
    std::string_view digits = text.view();
    if (digits.starts_with(' ')) digits.remove_prefix(1);
    if (digits.ends_with(' ')) digits.remove_suffix(1);
    return std::string(digits);
  }
  // Below 1e17 there are at most 17 digits before the point, so with a sign and the few decimals
  // asked for the text fits the buffer.
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A text value is taken as it is and a number to six significant digits without trailing zeros, so
// 4.0 reads 4 and 10.75 reads 10.75. A value of another kind gives an empty cell.
std::string cell_text(const CellValue& value) {
  if (value.kind == CellValue::Kind::text) return std::string(value.text);
  if (value.kind != CellValue::Kind::number) return {};
  char text[48];
  std::snprintf(text, sizeof text, "%g", value.number);
  return text;
}

// The name must be one of the input columns, as the result is dereferenced without a test.
const InputColumn& input_named(std::string_view name) {
  return *input_column_named(name);
}

}  // namespace

void LineTable::begin_line(TextOut& out, std::string_view name, const CaseUnits& units,
                           std::optional<SolvedCells> solved) {
  // The output is kept by address until total writes to it, so it must outlive the line's
  // segments.
  out_ = &out;
  heading_ = "Line " + (name.empty() ? std::string("(unnamed)") : std::string(name));
  solved_ = solved;
  answer_units_ = units;
  flow_unit_.clear();
  lines_.clear();
  worst_check_.clear();
  pumped_ = false;
}

// The flow unit comes from the first segment, so this is called from total and not from
// begin_line. A solved pressure is named in the table's own system.
std::string LineTable::solved_heading() const {
  if (!solved_) return {};
  const bool flow = solved_->quantity == "flow";
  char value[48];
  std::snprintf(value, sizeof value, "%.10g", solved_->value);
  std::string text =
      std::string(flow ? "   Solved for flow: " : "   Solved for inlet pressure: ") + value + " ";
  return text + (flow ? flow_unit_ : system_ == UnitSystem::si ? "kPa" : "psia");
}

// A NaN operating flow stands for none and leaves the heading without it. Otherwise the flow is
// shown in the units of the line's rows, matching the unit text beside it.
std::string LineTable::operating_heading(const LineMarch& march) const {
  if (std::isnan(march.operating_flow)) return {};
  char figure[48];
  std::snprintf(figure, sizeof figure, "%.10g",
                flow_in_row_units(march.operating_flow, answer_units_));
  return "   Operating flow: " + std::string(figure) + " " + flow_unit_;
}

// Reads the global job as well as the answer, so it must run while job still holds this segment's
// inputs. Cells are filled for both kinds of table, since a later segment may be the first to have
// a pump.
void LineTable::segment(const SegmentAnswer& answer) {
  Line line;
  line.cells[segment_number] = std::to_string(answer.number);
  // A refused segment has no results to read: it keeps its number and the reason, and its other
  // cells stay empty.
  if (answer.results == nullptr) {
    line.note = "refused: " + std::string(answer.refusal);
    lines_.push_back(std::move(line));
    return;
  }
  // The cells are converted to the table's system, while the flow unit just below is read in the
  // units of the line's rows.
  const CaseUnits units{system_};
  if (answer.number == 1)
    flow_unit_ = cell_text(UsedInputCell(input_named("flow_units"), answer_units_).value());
  const PassOutcome outcome = outcome_of(job, *answer.results, system_);
  const ResultsFigures& figures = answer.results->figures;
  const bool si = system_ == UnitSystem::si;
  line.cells[distance] = fixed(in_system(Quantity::length, answer.distance_ft, system_), 1);
  line.cells[size] = cell_text(UsedInputCell(input_named("nominal_size_in"), units).value());
  // Millimetres need fewer decimals than inches: a bore of 4.026 in reads 4.026 in US units and
  // 102.3 in SI.
  line.cells[inside] =
      fixed(in_system(Quantity::diameter, job.pipe_inside_diameter_in, system_), si ? 1 : 3);
  line.cells[length] = fixed(in_system(Quantity::length, job.straight_length_ft, system_), 1);
  line.cells[reducer] = fixed(answer.transition_k, 3);
  line.cells[inlet] =
      fixed(in_system(Quantity::absolute_pressure, answer.inlet_pressure_psia, system_), 2);
  line.cells[density] = fixed(in_system(Quantity::density, answer.density_lb_ft3, system_), 4);
  line.cells[velocity] = fixed(in_system(Quantity::velocity, job.velocity_fps, system_), 2);
  // A choked flow shows the word in place of an outlet pressure, and the word counts towards the
  // column's width.
  line.cells[outlet] =
      figures.flow_is_choked
          ? "choked"
          : fixed(in_system(Quantity::absolute_pressure, figures.outlet_pressure_psia, system_), 2);
  line.cells[pump_head] = fixed(in_system(Quantity::length, answer.pump_head_ft, system_), 1);
  line.cells[npsh_available] =
      fixed(in_system(Quantity::length, answer.npsh_available_ft, system_), 1);
  line.cells[npsh_margin] = fixed(answer.npsh_margin_ratio, 2);
  line.cells[status] = std::string(text_of(level_of(outcome.checks.line)));
  pumped_ = pumped_ || !std::isnan(answer.pump_head_ft);
  // The totals name the worst segment so far, so a later, worse segment replaces the text and the
  // check of the line's worst one remains.
  if (answer.totals.worst_segment == answer.number)
    worst_check_ = std::string(outcome.check_line.view());
  lines_.push_back(std::move(line));
}

void LineTable::total(const LineMarch& march, std::string_view refusal) {
  TextOut& out = *out_;
  // An empty row separates two lines of the run; none comes before the first.
  if (!first_line_) out.put('\n');
  first_line_ = false;
  put_safe_text(out, heading_ + solved_heading() + operating_heading(march));
  out.put('\n');
  const LineTotals& totals = march.totals;
  Line total;
  total.cells[segment_number] = "total";
  // Figures are shown when at least one segment was computed and no refusal was passed in. A march
  // refused partway keeps its totals so far and says so in the status cell; otherwise the reason
  // goes in the note.
  if (refusal.empty() && totals.segments > 0) {
    total.cells[distance] = fixed(in_system(Quantity::length, totals.length_ft, system_), 1);
    total.cells[length] = total.cells[distance];
    total.cells[inlet] =
        fixed(in_system(Quantity::absolute_pressure, totals.inlet_pressure_psia, system_), 2);
    total.cells[outlet] =
        fixed(in_system(Quantity::absolute_pressure, totals.outlet_pressure_psia, system_), 2);
    total.cells[status] =
        march.end == LineEnd::refused ? std::string("refused") : std::string(text_of(totals.worst));
  } else {
    total.note = "refused: " + stopped_line_text(march, refusal);
  }
  // One segment with a pump gives the whole line the pump columns.
  const std::span<const Column> shown =
      pumped_ ? std::span<const Column>(pumped_columns) : std::span<const Column>(plain_columns);
  const auto unit_of = [&](const TableColumn& column) {
    return system_ == UnitSystem::si ? column.si_unit : column.us_unit;
  };
  // A column is as wide as the longest of its name, unit, segment cells and total cell. With
  // inlet, psia and a cell 114.70 it is 6 wide, so the unit gets two spaces of padding.
  std::array<std::size_t, line_table_column_count> widths{};
  for (const Column i : shown) {
    widths[i] = std::max(table_columns[i].name.size(), unit_of(table_columns[i]).size());
    for (const Line& line : lines_) widths[i] = std::max(widths[i], line.cells[i].size());
    widths[i] = std::max(widths[i], total.cells[i].size());
  }
  const auto put_cells = [&](const auto& cell_of, std::string_view note) {
    std::string text;
    for (const Column i : shown) {
      const std::string cell(cell_of(i));
      // Both column lists start with the segment number, so it alone has no gap before it.
      if (i != segment_number) text += "  ";
      // The segment and the status to the left, the figures to the right.
      const bool left = i == segment_number || i == status;
      // The subtraction is unsigned: each text printed here must have been measured for the widths
      // above, or it would wrap to a huge count.
      const std::string pad(widths[i] - cell.size(), ' ');
      text += left ? cell + pad : pad + cell;
    }
    // The note follows the padded columns, so refusals line up under each other whatever cells are
    // empty.
    if (!note.empty()) text += "  " + std::string(note);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    put_safe_text(out, text);
    out.put('\n');
  };
  put_cells([](std::size_t i) { return table_columns[i].name; }, {});
  put_cells([&](std::size_t i) { return unit_of(table_columns[i]); }, {});
  for (const Line& line : lines_)
    put_cells([&](std::size_t i) { return std::string_view(line.cells[i]); }, line.note);
  put_cells([&](std::size_t i) { return std::string_view(total.cells[i]); }, total.note);
  if (!worst_check_.empty()) {
    put_safe_text(out, "check: " + worst_check_);
    out.put('\n');
  }
}

// The table has no use for the layout, which goes to the row writer alone.
std::unique_ptr<LineWriter> line_writer(LineFormat format, UnitSystem system, LineLayout layout) {
  if (format == LineFormat::table) return std::make_unique<LineTable>(system);
  return std::make_unique<LineRows>(
      format == LineFormat::jsonl ? BatchFormat::jsonl : BatchFormat::csv, system, layout);
}

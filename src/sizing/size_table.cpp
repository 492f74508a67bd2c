/*
 * Lays out the sizes of a case as lines of aligned text. Each answer is turned into finished
 * strings at once, and the end of the case measures them all, sets the column widths and puts the
 * lines out. The heading and the input figures of a computed size are read from the job rather
 * than from the answer, so an answer must be taken while the job still holds that size's pass. A
 * refusal of the whole case takes the place of the table.
 */
#include "sizing/size_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cases/used_input_cell.h"
#include "formats/cell_text.h"
#include "formats/safe_text.h"
#include "formats/utf8_text.h"
#include "model/quantities.h"
#include "sizing/size_columns.h"
#include "sizing/size_limits.h"

namespace {

// These markers are negative so that they can share a field with real counts of decimals, which
// start at 0.
constexpr int as_text = -1;     // a column of words, aligned left
constexpr int shortest = -2;    // the shortest decimal that reads back as the same number
constexpr int dn_and_nps = -3;  // a nominal size as its DN, its NPS beside it: "50 (2)"

// A column's heading, unit and decimals (or as_text, shortest or dn_and_nps).
struct Labels {
  std::string_view name;
  std::string_view unit;
  int decimals;
};

// A figure of a quantity takes its unit and decimals from the quantity.
struct TableColumn {
  std::string_view size_column;  // the column of size_columns() whose value it shows
  Labels us;
  Labels si;
  Quantity quantity = Quantity::none;
};

// The order here is the order across the line. Entries with a quantity leave their unit and
// decimals as fillers, which labels_of replaces; the others, such as the Reynolds number, state
// their own.
constexpr std::array<TableColumn, size_table_column_count> table_columns = {{
    {"nominal_size_in", {"Size", "in", shortest}, {"Size", "DN (NPS)", dn_and_nps}},
    {"schedule", {"Sch", "", 0}, {"Sch", "", 0}},
    {"inside_diameter_in", {"ID", {}, 0}, {"ID", {}, 0}, Quantity::diameter},
    {"velocity_fps", {"Velocity", {}, 0}, {"Velocity", {}, 0}, Quantity::velocity},
    {"outlet_velocity_fps", {"Outlet V", {}, 0}, {"Outlet V", {}, 0}, Quantity::velocity},
    {"reynolds_number", {"Reynolds", "", 0}, {"Reynolds", "", 0}},
    {"friction_factor", {"Friction", "Darcy", 4}, {"Friction", "Darcy", 4}},
    {"pressure_loss_psi", {"Loss", {}, 0}, {"Loss", {}, 0}, Quantity::pressure_change},
    {"pressure_loss_per_100_ft_psi",
     {"Loss/100ft", {}, 0},
     {"Loss/100m", {}, 0},
     Quantity::loss_per_length},
    {"judged_loss_per_100_ft_psi",
     {"Judged/100ft", {}, 0},
     {"Judged/100m", {}, 0},
     Quantity::loss_per_length},
    {"outlet_pressure_psia", {"Outlet P", {}, 0}, {"Outlet P", {}, 0}, Quantity::absolute_pressure},
    {"status", {"Check", "", as_text}, {"Check", "", as_text}},
    {"meets_limits", {"Meets", "", as_text}, {"Meets", "", as_text}},
}};

Labels labels_of(const TableColumn& column, UnitSystem system) {
  const Labels& labels = system == UnitSystem::si ? column.si : column.us;
  // Only the unit and decimals come from the quantity. The name stays the column's own, since it
  // can differ by system, as Loss/100ft and Loss/100m do.
  if (column.quantity == Quantity::none) return labels;
  const UnitWords& words = words_in(column.quantity, system);
  return {labels.name, words.symbol, words.decimals};
}

constexpr std::string_view column_gap = "  ";
constexpr std::string_view empty_figure = "-";
constexpr std::string_view smallest_mark = "<- smallest that meets the limits";

using ShownColumns = std::array<const SizeColumn*, size_table_column_count>;

// Every table column shows a size column, found once.
ShownColumns shown_columns() {
  ShownColumns shown{};
  const auto columns = size_columns();
  for (std::size_t i = 0; i < shown.size(); ++i)
    shown[i] = &*std::find_if(columns.begin(), columns.end(), [&](const SizeColumn& column) {
      return column.name == table_columns[i].size_column;
    });
  return shown;
}

const SizeColumn& size_column_of(std::size_t table_index) {
  static const ShownColumns shown = shown_columns();
  return *shown[table_index];
}

// Only for names known to be input columns: the pointer the lookup returns is followed untested.
const InputColumn& input_named(std::string_view name) {
  return *input_column_named(name);
}

// Fixed decimals, and figures too long for them with an exponent.
std::string figure(double value, int decimals) {
  constexpr double largest_fixed = 1e9;
  // The markers must be settled before snprintf, which treats a negative precision as none given
  // and would print six decimals. as_text is not handled here, so columns of words must not come
  // this way.
  if (decimals == shortest) return std::string(CellText(value).view());
  if (decimals == dn_and_nps)
    return std::string(CellText(to_si(nps_to_dn, value)).view()) + " (" +
           std::string(CellText(value).view()) + ")";
  // Below 1e9 the fixed form needs at most a sign, ten digits after rounding up, a point, the
  // decimals and the closing zero, so 32 bytes hold up to 19 decimals. The returned length is used
  // as the string's length, so the text must fit.
  char text[32];
  // With 2 decimals 1234.5 becomes 1234.50, while 2e9 becomes 2.000e+09.
  const bool fixed = std::fabs(value) < largest_fixed;
  const int length =
      std::snprintf(text, sizeof text, fixed ? "%.*f" : "%.*e", fixed ? decimals : 3, value);
  return {text, static_cast<std::size_t>(length)};
}

// The number an input column's pass used, a count too, in the units of the system; a nominal
// size stays in inches for its DN and NPS.
double input_number(const InputColumn& column, int decimals, UnitSystem system) {
  const double us_value = column.kind == ColumnKind::count ? count_of(column) : value_used(column);
  // figure turns a nominal size into its DN itself, so converting it here would convert it twice.
  if (system == UnitSystem::us || decimals == dn_and_nps) return us_value;
  return to_si(conversion_of(column.note), us_value);
}

// The schedule tried, by its number or, for one the standards only name, its name.
std::string schedule_text() {
  const CellValue schedule = UsedInputCell(*input_column_named("schedule")).value();
  if (schedule.kind == CellValue::Kind::text) return std::string(schedule.text);
  return figure(schedule.number, 0);
}

// Takes inputs from what the pass used and results from the outcome. The text returned is final,
// with units converted and decimals applied; put_line only pads it.
std::string computed_cell(std::size_t table_index, const PassOutcome& outcome, bool meets,
                          UnitSystem system) {
  const SizeColumn& column = size_column_of(table_index);
  const int decimals = labels_of(table_columns[table_index], system).decimals;
  switch (column.cell) {
    case SizeCell::input:
      // A schedule may be a name rather than a number, so it cannot go straight to figure.
      if (column.input->kind == ColumnKind::schedule) return schedule_text();
      return figure(input_number(*column.input, decimals, system), decimals);
    case SizeCell::result: {
      const CellValue value = value_in(*column.result, outcome, system);
      // A computed size without this figure shows a dash, which keeps it apart from the blank
      // result cells of a refused size.
      if (value.kind != CellValue::Kind::number) return std::string(empty_figure);
      return figure(value.number, decimals);
    }
    case SizeCell::judged_loss: {
      const CellValue value = judged_loss_in(outcome, system);
      if (value.kind != CellValue::Kind::number) return std::string(empty_figure);
      return figure(value.number, decimals);
    }
    case SizeCell::status:
      return std::string(text_of(level_of(outcome.checks.line)));
    default:
      // meets_limits has no case of its own and lands here; a new kind of cell needs its own case
      // above, or it would read yes or no.
      return meets ? "yes" : "no";
  }
}

// A refused size shows its size and schedule as given, the refusal and its mark.
std::string refused_cell(std::size_t table_index, const CellsByColumn& given) {
  const SizeColumn& column = size_column_of(table_index);
  switch (column.cell) {
    case SizeCell::input:
      // The cell is shown as it stands, without figure: under SI a refused size reads 50 where a
      // computed one reads 50 (2).
      return std::string(given[index_of(*column.input)]);
    case SizeCell::status:
      return "refused";
    case SizeCell::meets_limits:
      return "no";
    default:
      return {};
  }
}

// Pipeline, fluid, and the flow with its units, leaving out what is empty.
std::string heading_of(long case_number, std::string_view pipeline, std::string_view fluid,
                       std::string_view flow, std::string_view units) {
  std::string flow_with_units(flow);
  // The blank goes only between a flow and its units; units without a flow still appear alone.
  if (!flow.empty() && !units.empty()) flow_with_units += ' ';
  flow_with_units += units;
  std::string heading = "Case " + std::to_string(case_number) + ":";
  // Stays a blank until a first part is written, so an empty pipeline leaves no stray comma: "Case
  // 3: WATER, 500 GPM". With all parts empty the heading is just "Case 3:".
  const char* separator = " ";
  for (const std::string_view part : {pipeline, fluid, std::string_view(flow_with_units)}) {
    if (part.empty()) continue;
    heading += separator;
    heading += part;
    separator = ", ";
  }
  return heading;
}

// The flow in the units of the case's row.
std::string heading_of_pass(long case_number, const CaseUnits& units) {
  const InputColumn& flow_units = input_named("flow_units");
  // A unit text that matches no choice gives null, and the flow is then shown without units.
  const UnitChoice* us_units = choice_of(flow_units.note.choices, field_text(flow_units));
  std::string_view units_name = us_units == nullptr ? std::string_view() : us_units->name;
  double flow = value_used(input_named("flow"));
  // Under SI both the name and the figure are replaced together. Without an SI flow unit the pair
  // read above stands, so figure and unit still belong together.
  if (units.system == UnitSystem::si && units.si_flow != nullptr) {
    units_name = units.si_flow->name;
    flow = si_flow_of(job, *units.si_flow);
  }
  // The views point into temporaries that last until this whole expression ends, which is enough
  // because heading_of copies them into the string it returns.
  return heading_of(case_number, Utf8Text(field_text(input_named("pipeline"))).view(),
                    Utf8Text(field_text(input_named("fluid"))).view(), CellText(flow).view(),
                    units_name);
}

// For a case refused as a whole, whose values the job may not hold: the heading is built from the
// row's own cells, shown as given and not converted.
std::string heading_of_cells(long case_number, const CellsByColumn& given) {
  const auto cell = [&](std::string_view name) { return given[index_of(input_named(name))]; };
  return heading_of(case_number, cell("pipeline"), cell("fluid"), cell("flow"), cell("flow_units"));
}

// The cells of a line in their columns, blanks at its end left out.
void put_line(TextOut& out, const std::array<std::string, size_table_column_count>& cells,
              const std::array<std::size_t, size_table_column_count>& widths, std::string_view note,
              UnitSystem system) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += column_gap;
    // Names and units pass through here too, so each heading is aligned to the same side as the
    // cells below it.
    const bool left = labels_of(table_columns[i], system).decimals == as_text;
    // No cell may be longer than its width: the subtraction is unsigned and would wrap to a huge
    // count. end_case measures names, units and cells before it puts out a line. In a width of 8,
    // 4.52 gets four blanks in front.
    const std::string padding(widths[i] - cells[i].size(), ' ');
    line += left ? cells[i] + padding : padding + cells[i];
  }
  // The last column has been padded by now, so the notes of all lines start at the same place.
  if (!note.empty()) {
    line += column_gap;
    line += note;
  }
  while (line.ends_with(' ')) line.pop_back();
  put_safe_text(out, line);
  out.put('\n');
}

}  // namespace

void SizeTable::answer(const SizeAnswer& answer, TextOut&) {
  if (answer.whole_case_refused) {
    // The heading and the refusal are kept as strings of the table's own, since the views in the
    // answer need not outlast this call and end_case reads them later.
    heading_ = heading_of_cells(answer.case_number, *answer.given);
    case_refusal_ = answer.refusal;
    return;
  }
  // A size's pass, refused or not, has the case's cells in the job.
  if (lines_.empty()) heading_ = heading_of_pass(answer.case_number, *answer.units);
  Line line;
  for (std::size_t i = 0; i < table_columns.size(); ++i)
    line.cells[i] = answer.outcome != nullptr
                        ? computed_cell(i, *answer.outcome, answer.meets_limits, system_)
                        : refused_cell(i, *answer.given);
  if (answer.smallest_meeting) line.note = smallest_mark;
  // Set after the mark, so that a refusal always wins the one note a line has.
  if (answer.outcome == nullptr) line.note = answer.refusal;
  any_meets_ = any_meets_ || answer.meets_limits;
  lines_.push_back(std::move(line));
}

void SizeTable::end_case(TextOut& out) {
  // The blank line goes before each case but the first, so the output neither starts nor ends with
  // one.
  if (!first_case_) out.put('\n');
  first_case_ = false;
  put_safe_text(out, heading_);
  out.put('\n');
  // The refusal text itself tells end_case that the whole case was refused; a refusal of one size
  // is kept in its line's note instead.
  if (!case_refusal_.empty()) {
    out.put("refused: ");
    put_safe_text(out, case_refusal_);
    out.put('\n');
  } else {
    std::array<std::string, size_table_column_count> names;
    std::array<std::string, size_table_column_count> units;
    std::array<std::size_t, size_table_column_count> widths{};
    for (std::size_t i = 0; i < table_columns.size(); ++i) {
      names[i] = labels_of(table_columns[i], system_).name;
      units[i] = labels_of(table_columns[i], system_).unit;
      // Starts from the longer of the two headings and grows with the cells: ID over in gives 2,
      // and a cell of 2.067 widens it to 5. Notes are not measured, as they follow the last
      // column.
      widths[i] = std::max(names[i].size(), units[i].size());
      for (const Line& line : lines_) widths[i] = std::max(widths[i], line.cells[i].size());
    }
    put_line(out, names, widths, {}, system_);
    put_line(out, units, widths, {}, system_);
    for (const Line& line : lines_) put_line(out, line.cells, widths, line.note, system_);
    if (!any_meets_) out.put("No size meets the limits.\n");
  }
  heading_.clear();
  case_refusal_.clear();
  // answer takes an empty lines_ as the start of a case and only then builds a heading, so lines
  // left here would keep the next case from getting its own. first_case_ is not reset, because it
  // belongs to the whole run.
  lines_.clear();
  any_meets_ = false;
}

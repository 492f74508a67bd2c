/*
 * Holds the one ordered table of a sizing row's columns and answers questions about it: which
 * columns a run has, what each is called and what it means in a unit system. The table is written
 * as constants in listed, then resolved() completes a copy of it with the names and pointers that
 * belong to the input, title and result columns. That copy is made once, at the first call of
 * size_columns, and the help reads the same copy. The notes on reading cases and judging sizes are
 * put together separately, as prose, and repeat some column names and rules by hand.
 */
#include "sizing/size_columns.h"

#include <array>
#include <string>

#include "model/per_system.h"

namespace {

using Columns = std::array<SizeColumn, size_column_count>;

constexpr std::string_view echoed_title = "from the case, only when the case file names the column";

// The name stays empty here and is filled in by resolved(), as with result_size_column. The title
// is set by assignment because it lies behind fields that this column leaves at their defaults.
constexpr SizeColumn title_size_column(TitleColumn title) {
  SizeColumn column{{}, SizeCell::title, echoed_title};
  column.title = title;
  return column;
}

// The order here is the order of the table that size_columns hands out. The last
// economic_size_column_count entries must be the economic ones, since a run without economics cuts
// that many off the end. An entry's texts are, in order, the meaning, the SI meaning and the SI
// name; those left out stay empty and mean no difference under SI. A new column also needs
// size_column_count raised.
constexpr Columns listed = {{
    {"case", SizeCell::case_number, "1-based number of the case row"},
    {"project", SizeCell::input, "from the case"},
    {"pipeline", SizeCell::input, "from the case"},
    {"fluid", SizeCell::input, "from the case"},
    title_size_column(TitleColumn::document),
    title_size_column(TitleColumn::revision),
    title_size_column(TitleColumn::date),
    title_size_column(TitleColumn::prepared_by),
    title_size_column(TitleColumn::checked_by),
    title_size_column(TitleColumn::approved_by),
    {"nominal_size_in", SizeCell::input, "in, the size tried", "DN, the size tried"},
    {"schedule", SizeCell::input, "the schedule tried"},
    {"inside_diameter_in", SizeCell::input, "in, of the size tried", "mm, of the size tried"},
    result_size_column(ResultColumn::velocity_fps),
    result_size_column(ResultColumn::outlet_velocity_fps),
    result_size_column(ResultColumn::reynolds_number),
    result_size_column(ResultColumn::friction_factor),
    result_size_column(ResultColumn::pressure_loss_psi),
    result_size_column(ResultColumn::pressure_loss_per_100_ft_psi),
    {"judged_loss_per_100_ft_psi", SizeCell::judged_loss,
     "psi per 100 ft, as --max-loss-per-100ft judges it: a liquid's loss; gas and steam: the "
     "isothermal friction loss; empty for a choked line",
     "kPa per 100 m, as --max-loss-per-100m judges it: a liquid's loss; gas and steam: the "
     "isothermal friction loss; empty for a choked line",
     "judged_loss_per_100_m_kpa"},
    result_size_column(ResultColumn::outlet_pressure_psia),
    result_size_column(ResultColumn::check),
    {status_column, SizeCell::status, "ok, caution, warning or refused"},
    {message_column, SizeCell::message,
     "why a size or a case is refused; with --economic why a size is not costed"},
    {"meets_limits", SizeCell::meets_limits, "yes or no; empty for a refused case"},
    {"smallest_meeting", SizeCell::smallest_meeting,
     "yes on the case's first row that meets the limits; empty for a refused case"},
    {"installed_cost", SizeCell::installed_cost,
     "with --economic: the pipe's cost per ft times the straight length",
     "with --economic: the pipe's cost per m times the straight length"},
    {"annual_capital_cost", SizeCell::annual_capital_cost,
     "with --economic: the installed cost times the capital recovery factor, a year"},
    {"annual_energy_cost", SizeCell::annual_energy_cost,
     "with --economic: the power to drive the flow, kW, times hours times price"},
    {"total_annual_cost", SizeCell::total_annual_cost,
     "with --economic: the capital cost plus the energy cost, a year"},
    {"least_cost", SizeCell::least_cost,
     "with --economic: yes on the size with the least total cost that meets the limits; empty "
     "for steam and a refused case"},
}};

// Works on a copy because listed is constant. Each kind of column gets only what it lacks: an
// input column its pointer, a title column its name, a result column both. The columns of the
// other kinds pass through unchanged, with both pointers null, which name_in relies on.
Columns resolved() {
  Columns columns = listed;
  for (SizeColumn& column : columns) {
    if (column.cell == SizeCell::input) column.input = input_column_named(column.name);
    if (column.cell == SizeCell::title) column.name = words_of(column.title).name;
    // Past this point result_id is meaningful; in other columns it is only the default value.
    if (column.cell != SizeCell::result) continue;
    column.result = &result_column(column.result_id);
    column.name = column.result->name;
  }
  return columns;
}

}  // namespace

// The static copy lives until the program ends, so the spans stay valid after the call. Without
// economic, the span covers 25 + title_column_count - 5 columns from the front.
std::span<const SizeColumn> size_columns(bool economic) {
  static const Columns columns = resolved();
  const std::span<const SizeColumn> all = columns;
  return economic ? all : all.first(size_column_count - economic_size_column_count);
}

// The default branch answers for total_annual_cost but also for each cell that is not a cost, so
// the caller must pass one of the four cost cells.
double cost_in(SizeCell cell, const AnnualCosts& costs) {
  switch (cell) {
    case SizeCell::installed_cost:
      return costs.installed;
    case SizeCell::annual_capital_cost:
      return costs.capital;
    case SizeCell::annual_energy_cost:
      return costs.energy;
    default:
      return costs.total;
  }
}

// The kind is tested first because title holds a default value in the other columns, which would
// otherwise depend on whether that title is named.
bool is_written(const SizeColumn& column, const TitleColumnsNamed& titles) {
  return column.cell != SizeCell::title || titles[column.title];
}

// A linked input or result column decides the name, so shared columns are called the same as
// there. Only a column with neither uses its own si_name: judged_loss_per_100_ft_psi becomes
// judged_loss_per_100_m_kpa under SI, while status has no si_name and keeps its name.
std::string_view name_in(const SizeColumn& column, UnitSystem system) {
  if (column.input != nullptr) return name_of(column.input->note, system);
  if (column.result != nullptr) return name_in(*column.result, system);
  if (system == UnitSystem::si && !column.si_name.empty()) return column.si_name;
  return column.name;
}

namespace {

using Help = std::array<ColumnHelp, size_column_count>;

// Asks for the economic columns too, so that the span has as many entries as the array being
// filled. A result column has no meaning of its own and shows its unit instead. Under SI,
// nominal_size_in is explained as a DN, while case, without an SI meaning, keeps the one it has.
Help help_in(UnitSystem system) {
  Help lines{};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SizeColumn& column = size_columns(true)[i];
    const bool si = system == UnitSystem::si && !column.si_meaning.empty();
    const std::string_view meaning = si ? column.si_meaning : column.meaning;
    lines[i] = {name_in(column, system),
                column.result != nullptr ? unit_in(*column.result, system) : meaning,
                {}};
  }
  return lines;
}

}  // namespace

std::span<const ColumnHelp> size_column_help(UnitSystem system) {
  return once_per_system<Help, help_in>(system);
}

// The rules told here are carried out by meets_limits and its helpers, and the judged loss names
// are spelled out again from listed; a change there must be made here as well. The pieces carry
// their own spaces at the joints, and line breaks come only from filled_text at the end.
std::string size_notes_text(UnitSystem system) {
  constexpr std::size_t line_width = 80;
  const bool si = system == UnitSystem::si;
  const auto name = [&](std::string_view us_name) {
    return std::string(name_of(input_column_named(us_name)->note, system));
  };
  std::string notes =
      "Each row of the CSV file after its header row is one case, in the columns of 'kalvor "
      "batch' (see 'kalvor batch --help'), which is computed as batch computes it at every "
      "nominal size from ";
  notes += si ? "DN 6 to 1200" : "1/8 to 48 in";
  notes +=
      " that the standard pipe tables have in the schedule: --schedule, else the case's "
      "schedule, else 40. " +
      name("nominal_size_in") + " and the manual pipe's " + name("outside_diameter_in") + ", " +
      name("inside_diameter_in") + " and " + name("wall_in") +
      " are ignored. A case whose schedule no size has is refused. A size meets the limits "
      "when it has no check line, or only the caution of laminar flow through fittings, its "
      "velocity (for gas and steam the outlet velocity) is at most --max-velocity and its "
      "loss per ";
  notes += si ? "100 m at most --max-loss-per-100m" : "100 ft at most --max-loss-per-100ft";
  notes += " (" + std::string(si ? "judged_loss_per_100_m_kpa" : "judged_loss_per_100_ft_psi") +
           ": for gas and steam the isothermal friction loss)";
  notes +=
      ", each limit only when given. Exit status: 0 every size computed, 1 a size or a case "
      "refused, 2 bad input or usage.";
  return filled_text(notes, line_width) + '\n';
}

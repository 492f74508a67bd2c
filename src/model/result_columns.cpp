/*
 * Holds the table of output columns and the lookups on it. A column's value function reads a
 * finished PassOutcome and returns a cell in US units; it decides itself whether the cell is a
 * number, a text or empty. Names and unit texts are chosen by unit system afterwards, apart from
 * the values. The lookups use the column's id as the index, so the table must keep the order of
 * ResultColumn, which is checked at compile time. The finiteness test runs the same value
 * functions as the outputs do, so it judges the numbers that would be shown.
 */
#include "model/result_columns.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "characters.h"
#include "model/per_system.h"
#include "model/unit_choices.h"

namespace {

using O = PassOutcome;
using R = ResultColumn;
using Q = Quantity;

constexpr CellValue number(double value) {
  return {CellValue::Kind::number, value, {}, false};
}

// Every text of the result columns is the program's own: a verdict's word or the check line.
constexpr CellValue text(std::string_view value) {
  // Sets plain without testing the text, so what is passed in must already satisfy is_plain_text.
  // The cell holds a view, not a copy: the characters must outlive it.
  return {CellValue::Kind::text, 0, value, true};
}

constexpr CellValue nothing() {
  return {};
}

// The compressibility check is made for gas and steam only.
CellValue compressibility(const O& o) {
  return o.figures.is_compressible ? text(text_of(o.checks.compressibility)) : nothing();
}

// A liquid's velocity is judged against its own limit, not the erosional velocity.
CellValue erosional_velocity(const O& o) {
  return o.figures.is_compressible ? number(o.checks.erosional_velocity_fps) : nothing();
}

// The flag decides, not the figure: the figure stays 0 for a choked line or a liquid whose inlet
// pressure is only the default, and a 0 in the cell would read as a real pressure.
CellValue outlet_pressure(const O& o) {
  return o.figures.has_outlet_pressure ? number(o.figures.outlet_pressure_psia) : nothing();
}

CellValue isothermal_outlet_pressure(const O& o) {
  // Does not ask has_outlet_pressure. When the line is not choked but the isothermal pressure is
  // not finite, the number still reaches the cell and makes result_numbers_are_finite return
  // false; the outlet pressure column is empty then and would not show it.
  const bool flowing = o.figures.is_compressible && !o.figures.flow_is_choked;
  return flowing ? number(o.figures.isothermal_outlet_pressure_psia) : nothing();
}

CellValue outlet_velocity(const O& o) {
  return o.figures.has_outlet_velocity ? number(o.figures.outlet_velocity_fps) : nothing();
}

CellValue flow_is_choked(const O& o) {
  if (!o.figures.is_compressible) return nothing();
  return text(o.figures.flow_is_choked ? "yes" : "no");
}

// An empty check line still gives a cell of kind text, not of kind nothing.
CellValue check_line(const O& o) {
  return text(o.check_line.view());
}

// With a pump efficiency but a total head at or below 0, as on a line that falls more than it
// loses to friction, the cell holds 0 and is not empty.
CellValue brake_horsepower(const O& o) {
  return o.figures.has_brake_horsepower ? number(o.figures.brake_horsepower) : nothing();
}

// These notes start with their own punctuation because units_in appends them straight to the unit:
// "ft/s" and choked_note make "ft/s; empty for a choked line".
constexpr std::string_view choked_note = "; empty for a choked line";
constexpr std::string_view gas_and_steam_note = ", friction only; gas and steam";
constexpr std::string_view without_pump_note = "; empty without pump_efficiency";

// The text before the value function is the note and the one after it the SI name, left out where
// one name serves both systems. The lambdas capture nothing, which lets them convert to the plain
// function pointer in OutputColumn.
constexpr OutputColumn columns[] = {
    {R::kinematic_viscosity_cst, "kinematic_viscosity_cst", Q::kinematic_viscosity, "",
     [](const O& o) { return number(o.pass.kinematic_viscosity_cst); }},
    {R::flow_cfs, "flow_cfs", Q::volume_flow, ", actual",
     [](const O& o) { return number(o.pass.flow_rate_cfs); }, "flow_m3_s"},
    {R::mass_flow_lb_min, "mass_flow_lb_min", Q::mass_flow, "",
     [](const O& o) { return number(o.pass.mass_flow_lb_min); }, "mass_flow_kg_s"},
    {R::velocity_fps, "velocity_fps", Q::velocity, "",
     [](const O& o) { return number(o.pass.velocity_fps); }, "velocity_m_s"},
    {R::reynolds_number, "reynolds_number", Q::none, "",
     [](const O& o) { return number(o.pass.reynolds_number); }},
    {R::flow_regime, "flow_regime", Q::none, "laminar, critical or turbulent",
     [](const O& o) { return text(text_of(o.checks.flow_regime)); }},
    {R::friction_factor, "friction_factor", Q::none, "Darcy",
     [](const O& o) { return number(o.pass.friction_factor); }},
    {R::k_row_size_in, "k_row_size_in", Q::nominal_size, ", the K tables' row",
     [](const O& o) { return number(o.pass.fitting_size_in); }, "k_row_size_dn"},
    {R::fittings_equivalent_length_ft, "fittings_equivalent_length_ft", Q::length, "",
     [](const O& o) { return number(o.figures.fittings_equivalent_length_ft); },
     "fittings_equivalent_length_m"},
    {R::total_equivalent_length_ft, "total_equivalent_length_ft", Q::length, "",
     [](const O& o) { return number(o.pass.total_equivalent_length_ft); },
     "total_equivalent_length_m"},
    {R::friction_head_ft, "friction_head_ft", Q::length, "",
     [](const O& o) { return number(o.pass.friction_head_ft); }, "friction_head_m"},
    {R::friction_head_per_100_ft, "friction_head_per_100_ft", Q::head_per_length, "",
     [](const O& o) { return number(o.figures.friction_head_per_100_ft); },
     "friction_head_per_100_m"},
    {R::pressure_loss_psi, "pressure_loss_psi", Q::pressure_change, "",
     [](const O& o) { return number(o.pass.pressure_loss_psi); }, "pressure_loss_kpa"},
    {R::pressure_loss_per_100_ft_psi, "pressure_loss_per_100_ft_psi", Q::loss_per_length, "",
     [](const O& o) { return number(o.figures.pressure_loss_per_100_ft_psi); },
     "pressure_loss_per_100_m_kpa"},
    {R::hydraulic_horsepower, "hydraulic_horsepower", Q::power, "",
     [](const O& o) { return number(o.pass.hydraulic_horsepower); }, "hydraulic_power_kw"},
    {R::pressure_loss_ratio, "pressure_loss_ratio", Q::none, "fraction of the inlet pressure lost",
     [](const O& o) { return number(o.checks.pressure_loss_ratio); }},
    {R::compressibility, "compressibility", Q::none,
     "ok, average-density, compressible or choked; empty for a liquid", compressibility},
    {R::erosional_velocity_fps, "erosional_velocity_fps", Q::velocity, "; gas and steam",
     erosional_velocity, "erosional_velocity_m_s"},
    {R::velocity_check, "velocity_check", Q::none, "ok, above-erosional or above-liquid-limit",
     [](const O& o) { return text(text_of(o.checks.velocity_check)); }},
    {R::static_head_ft, "static_head_ft", Q::length, "",
     [](const O& o) { return number(o.figures.static_head_ft); }, "static_head_m"},
    {R::total_head_ft, "total_head_ft", Q::length, "",
     [](const O& o) { return number(o.figures.total_head_ft); }, "total_head_m"},
    {R::total_pressure_change_psi, "total_pressure_change_psi", Q::pressure_change, "",
     [](const O& o) { return number(o.figures.total_pressure_change_psi); },
     "total_pressure_change_kpa"},
    {R::outlet_pressure_psia, "outlet_pressure_psia", Q::absolute_pressure,
     "; empty for a liquid at its default pressure or a choked line", outlet_pressure,
     "outlet_pressure_kpa"},
    {R::isothermal_outlet_pressure_psia, "isothermal_outlet_pressure_psia", Q::absolute_pressure,
     gas_and_steam_note, isothermal_outlet_pressure, "isothermal_outlet_pressure_kpa"},
    {R::outlet_velocity_fps, "outlet_velocity_fps", Q::velocity, choked_note, outlet_velocity,
     "outlet_velocity_m_s"},
    {R::flow_is_choked, "flow_is_choked", Q::none, "yes or no; gas and steam", flow_is_choked},
    {R::total_hydraulic_horsepower, "total_hydraulic_horsepower", Q::power, "",
     [](const O& o) { return number(o.figures.total_hydraulic_horsepower); },
     "total_hydraulic_power_kw"},
    {R::brake_horsepower, "brake_horsepower", Q::power, without_pump_note, brake_horsepower,
     "brake_power_kw"},
    {R::check, "check", Q::none, "the results screen's row-24 line; empty when none applies",
     check_line},
};

// Row i must carry the id whose value is i, and the counts must agree, so a row moved, missing or
// doubled stops the build instead of putting one column's value under another's name.
constexpr bool indexed_by_their_ids() {
  for (std::size_t i = 0; i < std::size(columns); ++i)
    if (static_cast<std::size_t>(columns[i].id) != i) return false;
  return std::size(columns) == result_column_count;
}
static_assert(indexed_by_their_ids(), "one column per ResultColumn, in its order");

bool finite_if_a_number(const CellValue& value) {
  return value.kind != CellValue::Kind::number || std::isfinite(value.number);
}

// Column by column at a constant index, so that each value function is called directly, inline.
template <std::size_t... column>
bool numbers_are_finite(const O& o, std::index_sequence<column...>) {
  // The fold runs from the first column on and stops at the first number that is not finite. It
  // tests the US values, before any conversion to SI.
  return (finite_if_a_number(columns[column].value(o)) && ...);
}

// A column's unit and note in one text, as the column lists give it, written once per system.
using Units = std::array<std::string, result_column_count>;

Units units_in(UnitSystem system) {
  Units units;
  for (const OutputColumn& column : columns) {
    const bool si_note = system == UnitSystem::si && !column.si_note.empty();
    std::string& unit = units[static_cast<std::size_t>(column.id)];
    // A column without a quantity keeps an empty unit here, so the friction factor's text is just
    // "Darcy". The K row's size reads "in, the K tables' row" under US and "DN, the K tables' row"
    // under SI.
    if (column.quantity != Quantity::none) unit = unit_text(column.quantity, system);
    unit += si_note ? column.si_note : column.note;
  }
  return units;
}

}  // namespace

bool is_plain_text(std::string_view text) {
  // A comma or a double quote would need quoting in CSV, a double quote or a backslash escaping in
  // JSON.
  static constexpr ByteSet plain = printable_ascii_except(",\"\\");
  return all_in(text, plain);
}

// The fixed extent makes the number of columns part of the type, and the array lasts for the whole
// run, so the span stays valid.
std::span<const OutputColumn, result_column_count> result_columns() {
  return columns;
}

const OutputColumn& result_column(ResultColumn id) {
  return columns[static_cast<std::size_t>(id)];
}

CellValue value_of(ResultColumn id, const PassOutcome& outcome) {
  return result_column(id).value(outcome);
}

bool result_numbers_are_finite(const PassOutcome& outcome) {
  return numbers_are_finite(outcome, std::make_index_sequence<result_column_count>());
}

// A column with no SI name, such as reynolds_number or kinematic_viscosity_cst, keeps its one name
// under both systems.
std::string_view name_in(const OutputColumn& column, UnitSystem system) {
  const bool si = system == UnitSystem::si && !column.si_name.empty();
  return si ? column.si_name : column.name;
}

// Returns a view into the array that units_in filled by column id, so the same id finds the text
// again; the caller owns no copy.
std::string_view unit_in(const OutputColumn& column, UnitSystem system) {
  return once_per_system<Units, units_in>(system)[static_cast<std::size_t>(column.id)];
}

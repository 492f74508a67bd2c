#include "cases/output_columns.h"

#include <iterator>

#include "model/tables.h"
#include "model/unit_choices.h"
#include "screens/check_line_text.h"

namespace {

using O = PassOutcome;

constexpr CellValue number(double value) {
  return {CellValue::Kind::number, value, {}};
}

constexpr CellValue text(std::string_view value) {
  return {CellValue::Kind::text, 0, value};
}

constexpr CellValue nothing() {
  return {};
}

bool is_gas_or_steam(const JobVariables& pass) {
  return pass.fluid_type == gas_fluid || pass.fluid_type == steam_fluid;
}

// The compressibility check is made for gas and steam only.
CellValue compressibility(const O& o) {
  return is_gas_or_steam(o.pass) ? text(text_of(o.checks.compressibility)) : nothing();
}

CellValue outlet_pressure(const O& o) {
  return o.figures.has_outlet_pressure ? number(o.figures.outlet_pressure_psia) : nothing();
}

CellValue isothermal_outlet_pressure(const O& o) {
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

CellValue check_line(const O& o) {
  return text(o.check_line.view());
}

CellValue brake_horsepower(const O& o) {
  return o.figures.has_brake_horsepower ? number(o.figures.brake_horsepower) : nothing();
}

constexpr OutputColumn columns[] = {
    {"kinematic_viscosity_cst", "cSt",
     [](const O& o) { return number(o.pass.kinematic_viscosity_cst); }},
    {"flow_cfs",
     "ft3/s, actual",
     [](const O& o) { return number(o.pass.flow_rate_cfs); },
     {"flow_m3_s", "m3/s, actual", {}, ft3_s_to_m3_s}},
    {"mass_flow_lb_min",
     "lb/min",
     [](const O& o) { return number(o.pass.mass_flow_lb_min); },
     {"mass_flow_kg_s", "kg/s", {}, lb_min_to_kg_s}},
    {"velocity_fps",
     "ft/s",
     [](const O& o) { return number(o.pass.velocity_fps); },
     {"velocity_m_s", "m/s", {}, ft_s_to_m_s}},
    {"reynolds_number", "", [](const O& o) { return number(o.pass.reynolds_number); }},
    {"flow_regime", "laminar, critical or turbulent",
     [](const O& o) { return text(text_of(o.checks.flow_regime)); }},
    {"friction_factor", "Darcy", [](const O& o) { return number(o.pass.friction_factor); }},
    {"k_row_size_in",
     "in, the K tables' row",
     [](const O& o) { return number(tables.valve_k_table[o.pass.fitting_size_index][1]); },
     {"k_row_size_dn", "DN, the K tables' row", {}, nps_to_dn}},
    {"fittings_equivalent_length_ft",
     "ft",
     [](const O& o) { return number(o.figures.fittings_equivalent_length_ft); },
     {"fittings_equivalent_length_m", "m", {}, ft_to_m}},
    {"total_equivalent_length_ft",
     "ft",
     [](const O& o) { return number(o.pass.total_equivalent_length_ft); },
     {"total_equivalent_length_m", "m", {}, ft_to_m}},
    {"friction_head_ft",
     "ft",
     [](const O& o) { return number(o.pass.friction_head_ft); },
     {"friction_head_m", "m", {}, ft_to_m}},
    {"friction_head_per_100_ft",
     "ft per 100 ft",
     [](const O& o) { return number(o.figures.friction_head_per_100_ft); },
     {"friction_head_per_100_m", "m per 100 m", {}, ft_per_100_ft_to_m_per_100_m}},
    {"pressure_loss_psi",
     "psi",
     [](const O& o) { return number(o.pass.pressure_loss_psi); },
     {"pressure_loss_kpa", "kPa", {}, psi_to_kpa}},
    {"pressure_loss_per_100_ft_psi",
     "psi per 100 ft",
     [](const O& o) { return number(o.figures.pressure_loss_per_100_ft_psi); },
     {"pressure_loss_per_100_m_kpa", "kPa per 100 m", {}, psi_per_100_ft_to_kpa_per_100_m}},
    {"hydraulic_horsepower",
     "hp",
     [](const O& o) { return number(o.pass.hydraulic_horsepower); },
     {"hydraulic_power_kw", "kW", {}, hp_to_kw}},
    {"pressure_loss_ratio", "fraction of the inlet pressure",
     [](const O& o) { return number(o.checks.pressure_loss_ratio); }},
    {"compressibility", "ok, average-density, compressible or choked; empty for a liquid",
     compressibility},
    {"erosional_velocity_fps",
     "ft/s",
     [](const O& o) { return number(o.checks.erosional_velocity_fps); },
     {"erosional_velocity_m_s", "m/s", {}, ft_s_to_m_s}},
    {"velocity_check", "ok, above-erosional or above-liquid-limit",
     [](const O& o) { return text(text_of(o.checks.velocity_check)); }},
    {"static_head_ft",
     "ft",
     [](const O& o) { return number(o.figures.static_head_ft); },
     {"static_head_m", "m", {}, ft_to_m}},
    {"total_head_ft",
     "ft",
     [](const O& o) { return number(o.figures.total_head_ft); },
     {"total_head_m", "m", {}, ft_to_m}},
    {"total_pressure_change_psi",
     "psi",
     [](const O& o) { return number(o.figures.total_pressure_change_psi); },
     {"total_pressure_change_kpa", "kPa", {}, psi_to_kpa}},
    {"outlet_pressure_psia",
     "psia; empty for a liquid at 14.7 psia or a choked line",
     outlet_pressure,
     {"outlet_pressure_kpa",
      "kPa, absolute; empty for a liquid at 101.318 to 101.387 kPa or a choked line",
      {},
      psi_to_kpa}},
    {"isothermal_outlet_pressure_psia",
     "psia, friction only; gas and steam",
     isothermal_outlet_pressure,
     {"isothermal_outlet_pressure_kpa",
      "kPa, absolute, friction only; gas and steam",
      {},
      psi_to_kpa}},
    {"outlet_velocity_fps",
     "ft/s; empty for a choked line",
     outlet_velocity,
     {"outlet_velocity_m_s", "m/s; empty for a choked line", {}, ft_s_to_m_s}},
    {"flow_is_choked", "yes or no; gas and steam", flow_is_choked},
    {"total_hydraulic_horsepower",
     "hp",
     [](const O& o) { return number(o.figures.total_hydraulic_horsepower); },
     {"total_hydraulic_power_kw", "kW", {}, hp_to_kw}},
    {"brake_horsepower",
     "hp; empty without pump_efficiency",
     brake_horsepower,
     {"brake_power_kw", "kW; empty without pump_efficiency", {}, hp_to_kw}},
    {"check", "the results screen's row-24 line; empty when none applies", check_line},
};

// The header's count, which the writers' fixed storage needs, follows the table.
static_assert(std::size(columns) == result_column_count);

}  // namespace

PassOutcome outcome_of(const JobVariables& pass, const PassResults& results, UnitSystem system) {
  return {pass, results.figures, results.checks,
          check_line_text(results.checks, pass, results.figures, system)};
}

PassOutcome outcome_of(const JobVariables& pass, UnitSystem system) {
  return outcome_of(pass, pass_results(pass), system);
}

std::string_view name_in(const OutputColumn& column, UnitSystem system) {
  const bool si = system == UnitSystem::si && !column.si.name.empty();
  return si ? column.si.name : column.name;
}

std::string_view unit_in(const OutputColumn& column, UnitSystem system) {
  const bool si = system == UnitSystem::si && !column.si.name.empty();
  return si ? column.si.unit : column.unit;
}

CellValue value_in(const OutputColumn& column, const PassOutcome& outcome, UnitSystem system) {
  CellValue value = column.value(outcome);
  if (system == UnitSystem::si && value.kind == CellValue::Kind::number)
    value.number = to_si(column.si.conversion, value.number);
  return value;
}

std::span<const OutputColumn, result_column_count> result_columns() {
  return columns;
}

const OutputColumn* result_column_named(std::string_view name, UnitSystem system) {
  for (const OutputColumn& column : result_columns())
    if (name_in(column, system) == name) return &column;
  return nullptr;
}

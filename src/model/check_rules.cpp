#include "model/check_rules.h"

#include <cmath>

#include "calculation_methods.h"
#include "model/reference_conditions.h"
#include "model/unit_choices.h"

namespace {

using S = CheckSubject;
using Q = Quantity;

constexpr double percent = 100;

constexpr CheckFigure no_figure = {nullptr, Q::none, {}, false};

// The viscosity the pass used, in cP, whichever units it was typed in: its kinematic viscosity
// [cSt] times its specific gravity to water.
double dynamic_viscosity_cp(const JobVariables& pass) {
  return pass.kinematic_viscosity_cst * pass.density_lb_ft3 / water_density_lb_ft3;
}

constexpr CheckFigure inlet_pressure = {[](const S& s) { return s.pass.inlet_pressure_psia; },
                                        Q::absolute_pressure, one_decimal_figure, false};
// A gas's or steam's loss to its outlet, lift included; a liquid's total pressure change.
constexpr CheckFigure line_loss = {
    [](const S& s) {
      return s.figures.is_compressible ? s.pass.inlet_pressure_psia - s.figures.outlet_pressure_psia
                                       : s.figures.total_pressure_change_psi;
    },
    Q::pressure_change, one_decimal_figure, false};
constexpr CheckFigure loss_percent = {
    [](const S& s) { return percent * s.checks.pressure_loss_ratio; }, Q::none, "###", false};
// The outlet pressure of isothermal flow less the static head: the pressure the line shows.
constexpr CheckFigure isothermal_outlet = {
    [](const S& s) { return s.figures.outlet_pressure_psia; }, Q::absolute_pressure,
    one_decimal_figure, false};
constexpr CheckFigure judged_velocity = {[](const S& s) { return s.checks.judged_velocity_fps; },
                                         Q::velocity, one_decimal_figure, false};
constexpr CheckFigure erosional_velocity = {
    [](const S& s) { return s.checks.erosional_velocity_fps; }, Q::velocity, one_decimal_figure,
    false};
constexpr CheckFigure liquid_limit = {[](const S&) { return liquid_velocity_limit_fps; },
                                      Q::velocity, "#####.##", true};
constexpr CheckFigure reynolds = {[](const S& s) { return s.pass.reynolds_number; }, Q::none,
                                  "##########", false};
// The critical zone's numbers have four digits; a wider figure would run over row 24.
constexpr CheckFigure critical_reynolds = {[](const S& s) { return s.pass.reynolds_number; },
                                           Q::none, "######", false};

// A steam property typed far from the steam tables' at the same state: more likely a value left
// from another fluid than a better one (a liquid's 1.12 cP against steam's 0.0150 cP).
constexpr double typed_steam_property_tolerance = 0.25;
// Six characters: the widest figure the typed property lines have room for in 80 columns.
constexpr std::string_view property_figure = "######";
constexpr int property_digits = 3;

constexpr CheckFigure typed_temperature = {
    [](const S& s) { return s.pass.fluid_derivation.steam.typed_temperature_f; }, Q::temperature,
    one_decimal_figure, false};
constexpr CheckFigure saturation_temperature = {
    [](const S& s) { return s.pass.fluid_derivation.steam.saturation_temperature_f; },
    Q::temperature, one_decimal_figure, false};
constexpr CheckFigure typed_density = {[](const S& s) { return s.pass.density_lb_ft3; }, Q::density,
                                       property_figure, false, property_digits};
constexpr CheckFigure table_density = {
    [](const S& s) { return s.pass.fluid_derivation.steam.density_lb_ft3; }, Q::density,
    property_figure, false, property_digits};
// cP, in either system (cP is mPa s).
constexpr CheckFigure typed_viscosity = {[](const S& s) { return dynamic_viscosity_cp(s.pass); },
                                         Q::none, property_figure, false, property_digits};
constexpr CheckFigure table_viscosity = {
    [](const S& s) { return s.pass.fluid_derivation.steam.viscosity_cp; }, Q::none, property_figure,
    false, property_digits};

bool has_npsh(const S& s) {
  return s.pass.npsh_required_ft > 0;  // set only where a line judged a pump's NPSH
}

constexpr CheckFigure npsh_available = {[](const S& s) { return s.pass.npsh_available_ft; },
                                        Q::length, one_decimal_figure, false};
constexpr CheckFigure npsh_required = {[](const S& s) { return s.pass.npsh_required_ft; },
                                       Q::length, one_decimal_figure, true};
constexpr CheckFigure npsh_margin = {
    [](const S& s) { return s.pass.npsh_available_ft / s.pass.npsh_required_ft; }, Q::none, "#.##",
    false};

constexpr std::string_view loss_share_text = "LOSS IS @% OF INLET PRESSURE - ISOTHERMAL OUTLET @";

// A line that loses more than its inlet pressure has no outlet pressure above zero.
bool loses_more_than_its_inlet_pressure(const S& s) {
  return s.figures.has_outlet_pressure && s.figures.outlet_pressure_psia <= 0;
}

bool is_steam_in_the_tables(const S& s) {
  return s.pass.fluid_type == steam_fluid && s.pass.fluid_derivation.steam.in_range;
}

bool far_from(double typed, double table) {
  return std::fabs(typed - table) > typed_steam_property_tolerance * table;
}

bool typed_density_is_far_from_the_steam_tables(const S& s) {
  return is_steam_in_the_tables(s) && s.pass.fluid_derivation.density == PropertySource::typed &&
         far_from(s.pass.density_lb_ft3, s.pass.fluid_derivation.steam.density_lb_ft3);
}

bool typed_viscosity_is_far_from_the_steam_tables(const S& s) {
  return is_steam_in_the_tables(s) && s.pass.fluid_derivation.viscosity == PropertySource::typed &&
         far_from(dynamic_viscosity_cp(s.pass), s.pass.fluid_derivation.steam.viscosity_cp);
}

// The fixed Crane K hold for turbulent flow only; the methods with a Reynolds term hold in laminar.
bool laminar_through_fittings_whose_k_holds_for_turbulent_flow(const S& s) {
  return s.checks.flow_regime == FlowRegime::laminar &&
         s.figures.fittings_equivalent_length_ft > 0 &&
         !holds_in_laminar_flow(s.pass.fittings_method);
}

constexpr CheckRule rules[] = {
    {CheckLine::npsh_below_required,
     CheckLevel::warning,
     [](const S& s) { return has_npsh(s) && s.pass.npsh_available_ft < s.pass.npsh_required_ft; },
     "NPSH AVAILABLE @ IS BELOW THE @ REQUIRED",
     {npsh_available, npsh_required}},
    {CheckLine::loss_above_inlet_pressure,
     CheckLevel::warning,
     loses_more_than_its_inlet_pressure,
     "LOSS OF @ IS MORE THAN THE INLET PRESSURE OF @",
     {line_loss, inlet_pressure}},
    {CheckLine::choked_flow,
     CheckLevel::warning,
     [](const S& s) { return s.checks.compressibility == Compressibility::choked; },
     "CHOKED FLOW - THE LINE CANNOT PASS THIS FLOW FROM @",
     {inlet_pressure, no_figure}},
    {CheckLine::compressible_flow,
     CheckLevel::warning,
     [](const S& s) { return s.checks.compressibility == Compressibility::compressible; },
     loss_share_text,
     {loss_percent, isothermal_outlet}},
    {CheckLine::steam_below_saturation,
     CheckLevel::caution,
     [](const S& s) {
       return is_steam_in_the_tables(s) && s.pass.fluid_derivation.steam.typed_below_saturation;
     },
     "STEAM AT @ IS BELOW SATURATION @ - TAKEN AS SATURATED",
     {typed_temperature, saturation_temperature}},
    {CheckLine::typed_density_far_from_steam_tables,
     CheckLevel::caution,
     typed_density_is_far_from_the_steam_tables,
     "TYPED DENSITY @ IS FAR FROM THE STEAM TABLES' @",
     {typed_density, table_density}},
    {CheckLine::typed_viscosity_far_from_steam_tables,
     CheckLevel::caution,
     typed_viscosity_is_far_from_the_steam_tables,
     "TYPED VISCOSITY @ CP IS FAR FROM THE STEAM TABLES' @ CP",
     {typed_viscosity, table_viscosity}},
    {CheckLine::npsh_margin_below_standard,
     CheckLevel::caution,
     [](const S& s) {
       return has_npsh(s) &&
              s.pass.npsh_available_ft < least_npsh_margin_ratio * s.pass.npsh_required_ft;
     },
     "NPSH MARGIN @ IS BELOW 1.1 (ANSI/HI 9.6.1)",
     {npsh_margin, no_figure}},
    {CheckLine::average_density,
     CheckLevel::caution,
     [](const S& s) { return s.checks.compressibility == Compressibility::average_density; },
     loss_share_text,
     {loss_percent, isothermal_outlet}},
    {CheckLine::above_erosional,
     CheckLevel::caution,
     [](const S& s) { return s.checks.velocity_check == VelocityCheck::above_erosional; },
     "VELOCITY @ IS ABOVE THE EROSIONAL VELOCITY @",
     {judged_velocity, erosional_velocity}},
    {CheckLine::above_liquid_limit,
     CheckLevel::caution,
     [](const S& s) { return s.checks.velocity_check == VelocityCheck::above_liquid_limit; },
     "LIQUID VELOCITY @ IS ABOVE @",
     {judged_velocity, liquid_limit}},
    {CheckLine::critical_zone,
     CheckLevel::caution,
     [](const S& s) { return s.checks.flow_regime == FlowRegime::critical; },
     "REYNOLDS NUMBER @ IS IN THE CRITICAL ZONE - FRICTION UNCERTAIN",
     {critical_reynolds, no_figure}},
    {CheckLine::laminar_through_fittings,
     CheckLevel::caution,
     laminar_through_fittings_whose_k_holds_for_turbulent_flow,
     "LAMINAR FLOW (RE @) - FITTING K VALUES ARE FOR TURBULENT FLOW",
     {reynolds, no_figure}},
};

// Each line but CheckLine::none has one rule.
constexpr bool one_rule_per_line() {
  for (std::size_t line = 1; line < check_line_count; ++line) {
    int count = 0;
    for (const CheckRule& rule : rules) count += static_cast<std::size_t>(rule.line) == line;
    if (count != 1) return false;
  }
  return std::size(rules) == check_line_count - 1;
}
static_assert(one_rule_per_line());

}  // namespace

std::span<const CheckRule> check_rules() {
  return rules;
}

const CheckRule& rule_of(CheckLine line) {
  const CheckRule* rule = rules;
  while (rule->line != line) ++rule;
  return *rule;
}

std::string_view prefix_of(CheckLevel level) {
  constexpr std::string_view prefixes[] = {"", "CAUTION", "WARNING"};
  return prefixes[static_cast<int>(level)];
}

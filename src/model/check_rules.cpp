#include "model/check_rules.h"

#include "calculation_methods.h"

namespace {

using S = CheckSubject;
using Q = Quantity;

constexpr double percent = 100;

constexpr CheckFigure no_figure = {nullptr, Q::none, {}, false};

constexpr CheckFigure inlet_pressure = {[](const S& s) { return s.pass.inlet_pressure_psia; },
                                        Q::absolute_pressure, one_decimal_figure, false};
constexpr CheckFigure total_pressure_change = {
    [](const S& s) { return s.figures.total_pressure_change_psi; }, Q::pressure_change,
    one_decimal_figure, false};
constexpr CheckFigure loss_percent = {
    [](const S& s) { return percent * s.checks.pressure_loss_ratio; }, Q::none, "###", false};
constexpr CheckFigure isothermal_outlet = {
    [](const S& s) { return s.figures.isothermal_outlet_pressure_psia; }, Q::absolute_pressure,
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

constexpr std::string_view loss_share_text = "LOSS IS @% OF INLET PRESSURE - ISOTHERMAL OUTLET @";

// A liquid line that loses more than its inlet pressure has no outlet pressure above zero.
bool loses_more_than_its_inlet_pressure(const S& s) {
  return !s.figures.is_compressible && s.figures.has_outlet_pressure &&
         s.figures.outlet_pressure_psia <= 0;
}

// The fixed Crane K hold for turbulent flow only; the methods with a Reynolds term hold in laminar.
bool laminar_through_fittings_whose_k_holds_for_turbulent_flow(const S& s) {
  return s.checks.flow_regime == FlowRegime::laminar &&
         s.figures.fittings_equivalent_length_ft > 0 &&
         !holds_in_laminar_flow(s.pass.fittings_method);
}

constexpr CheckRule rules[] = {
    {CheckLine::loss_above_inlet_pressure,
     CheckLevel::warning,
     loses_more_than_its_inlet_pressure,
     "LOSS OF @ IS MORE THAN THE INLET PRESSURE OF @",
     {total_pressure_change, inlet_pressure}},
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
     {reynolds, no_figure}},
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

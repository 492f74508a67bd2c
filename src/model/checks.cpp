#include "model/checks.h"

#include <cmath>

#include "model/check_rules.h"

namespace {

Compressibility compressibility_of(double ratio, bool choked) {
  if (choked) return Compressibility::choked;
  if (ratio > average_density_ratio_limit) return Compressibility::compressible;
  if (ratio > inlet_density_ratio_limit) return Compressibility::average_density;
  return Compressibility::ok;
}

FlowRegime regime_of(double reynolds_number) {
  if (reynolds_number < laminar_below_reynolds) return FlowRegime::laminar;
  if (reynolds_number < turbulent_from_reynolds) return FlowRegime::critical;
  return FlowRegime::turbulent;
}

// A gas or steam line is judged at its outlet, where it is fastest; a choked one at its inlet.
double judged_velocity_fps(const JobVariables& pass, const ResultsFigures& figures) {
  const bool at_outlet = figures.is_compressible && figures.has_outlet_velocity;
  return at_outlet ? figures.outlet_velocity_fps : pass.velocity_fps;
}

VelocityCheck velocity_check_of(const CheckResults& checks, const ResultsFigures& figures) {
  if (figures.is_compressible)
    return checks.judged_velocity_fps > checks.erosional_velocity_fps
               ? VelocityCheck::above_erosional
               : VelocityCheck::ok;
  return checks.judged_velocity_fps > liquid_velocity_limit_fps ? VelocityCheck::above_liquid_limit
                                                                : VelocityCheck::ok;
}

// A gas or steam line loses what its outlet shows, lift included: P1 - P_out; a liquid line, and
// a choked one, which has no outlet, the incompressible loss.
double line_loss_psi(const JobVariables& pass, const ResultsFigures& figures) {
  if (figures.is_compressible && figures.has_outlet_pressure)
    return pass.inlet_pressure_psia - figures.outlet_pressure_psia;
  return pass.pressure_loss_psi;
}

CheckLine line_of(const CheckSubject& subject) {
  for (const CheckRule& rule : check_rules())
    if (rule.applies(subject)) return rule.line;
  return CheckLine::none;
}

}  // namespace

// The fluid derivation has made the inlet pressure and the density positive.
CheckResults check_results(const JobVariables& pass, const ResultsFigures& figures) {
  CheckResults checks;
  checks.pressure_loss_ratio = line_loss_psi(pass, figures) / pass.inlet_pressure_psia;
  const bool at_outlet = figures.is_compressible && figures.has_outlet_velocity;
  const double density = at_outlet ? figures.outlet_density_lb_ft3 : pass.density_lb_ft3;
  checks.erosional_velocity_fps = erosional_constant_c / std::sqrt(density);
  if (figures.is_compressible)
    checks.compressibility = compressibility_of(checks.pressure_loss_ratio, figures.flow_is_choked);
  checks.judged_velocity_fps = judged_velocity_fps(pass, figures);
  checks.velocity_check = velocity_check_of(checks, figures);
  checks.flow_regime = regime_of(pass.reynolds_number);
  checks.line = line_of({pass, figures, checks});
  return checks;
}

CheckLevel level_of(CheckLine line) {
  return line == CheckLine::none ? CheckLevel::none : rule_of(line).level;
}

// Indexed by the enumerators, in their order.
std::string_view text_of(Compressibility verdict) {
  constexpr std::string_view texts[] = {"ok", "average-density", "compressible", "choked"};
  return texts[static_cast<int>(verdict)];
}

std::string_view text_of(VelocityCheck verdict) {
  constexpr std::string_view texts[] = {"ok", "above-erosional", "above-liquid-limit"};
  return texts[static_cast<int>(verdict)];
}

std::string_view text_of(FlowRegime regime) {
  constexpr std::string_view texts[] = {"laminar", "critical", "turbulent"};
  return texts[static_cast<int>(regime)];
}

std::string_view text_of(CheckLevel level) {
  constexpr std::string_view texts[] = {"ok", "caution", "warning"};
  return texts[static_cast<int>(level)];
}

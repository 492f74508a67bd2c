#include "model/checks.h"

#include <cmath>

#include "model/unit_choices.h"

namespace {

// Crane's rule for compressible fluids (Crane TP-410): with a pressure loss up to 10 % of the
// inlet pressure the inlet density serves; up to 40 % the average of the inlet and outlet
// densities does; beyond that a compressible-flow method is needed.
constexpr double inlet_density_ratio_limit = 0.10;
constexpr double average_density_ratio_limit = 0.40;
// API RP 14E erosional velocity Ve = C / sqrt(rho), ft/s with rho in lb/ft3; C = 100 for
// continuous service.
constexpr double erosional_constant_c = 100;
constexpr double liquid_velocity_limit_fps = 15;
// Reynolds numbers bounding the critical zone between laminar and turbulent flow.
constexpr double laminar_below_reynolds = 2000;
constexpr double turbulent_from_reynolds = 4000;

bool is_gas_or_steam(const JobVariables& pass) {
  return pass.fluid_type == gas_fluid || pass.fluid_type == steam_fluid;
}

Compressibility compressibility_of(double ratio) {
  if (ratio > average_density_ratio_limit) return Compressibility::compressible;
  if (ratio > inlet_density_ratio_limit) return Compressibility::average_density;
  return Compressibility::ok;
}

FlowRegime regime_of(double reynolds_number) {
  if (reynolds_number < laminar_below_reynolds) return FlowRegime::laminar;
  if (reynolds_number < turbulent_from_reynolds) return FlowRegime::critical;
  return FlowRegime::turbulent;
}

CheckLine line_of(const CheckResults& checks) {
  if (checks.compressibility == Compressibility::compressible) return CheckLine::compressible_flow;
  if (checks.compressibility == Compressibility::average_density) return CheckLine::average_density;
  if (checks.velocity_check == VelocityCheck::above_erosional) return CheckLine::above_erosional;
  if (checks.velocity_check == VelocityCheck::above_liquid_limit)
    return CheckLine::above_liquid_limit;
  if (checks.flow_regime == FlowRegime::critical) return CheckLine::critical_zone;
  return CheckLine::none;
}

}  // namespace

// The fluid derivation has made the inlet pressure and the density positive.
CheckResults check_results(const JobVariables& pass) {
  CheckResults checks;
  const bool gas_or_steam = is_gas_or_steam(pass);
  checks.pressure_loss_ratio = pass.pressure_loss_psi / pass.inlet_pressure_psia;
  checks.erosional_velocity_fps = erosional_constant_c / std::sqrt(pass.density_lb_ft3);
  if (gas_or_steam) checks.compressibility = compressibility_of(checks.pressure_loss_ratio);
  if (gas_or_steam && pass.velocity_fps > checks.erosional_velocity_fps)
    checks.velocity_check = VelocityCheck::above_erosional;
  if (!gas_or_steam && pass.velocity_fps > liquid_velocity_limit_fps)
    checks.velocity_check = VelocityCheck::above_liquid_limit;
  checks.flow_regime = regime_of(pass.reynolds_number);
  checks.line = line_of(checks);
  return checks;
}

// Indexed by the enumerators, in their order.
std::string_view text_of(Compressibility verdict) {
  constexpr std::string_view texts[] = {"ok", "average-density", "compressible"};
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

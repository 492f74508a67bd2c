#include "model/line_economics.h"

#include <algorithm>
#include <cmath>

#include "model/reference_conditions.h"

namespace {

constexpr double watts_per_ft_lbf_s = 1.3558179483314004;  // exact: 0.3048 m * 4.4482216152605 N
constexpr double watts_per_kw = 1000;

double at_motor_kw(double ft_lbf_s, double pump_efficiency, double motor_efficiency) {
  return std::max(0.0, ft_lbf_s) * watts_per_ft_lbf_s / watts_per_kw /
         (pump_efficiency * motor_efficiency);
}

}  // namespace

double capital_recovery_factor(double rate, double years) {
  if (rate == 0) return 1 / years;
  // (1 + i)^n - 1 loses its digits as n ln(1 + i) nears 0, and is 0 below 1e-16: there it is
  // expm1(n ln(1 + i)) and (1 + i)^n exp(n ln(1 + i)), to the double's precision.
  const double exponent = years * std::log1p(rate);
  constexpr double small_exponent = 1e-6;
  if (exponent < small_exponent) return rate * std::exp(exponent) / std::expm1(exponent);
  const double growth = std::pow(1 + rate, years);
  return rate * growth / (growth - 1);
}

double power_law_cost_per_length(double a, double b, double size) {
  return a * std::pow(size, b);
}

double liquid_pumping_power_kw(double mass_flow_lb_s, double total_head_ft, double pump_efficiency,
                               double motor_efficiency) {
  return at_motor_kw(mass_flow_lb_s * total_head_ft, pump_efficiency, motor_efficiency);
}

double gas_compression_power_kw(double mass_flow_lb_s, double inlet_pressure_psia,
                                double inlet_density_lb_ft3, double outlet_pressure_psia,
                                double pump_efficiency, double motor_efficiency) {
  const double ft_lbf_s = mass_flow_lb_s * square_inches_per_ft2 * inlet_pressure_psia /
                          inlet_density_lb_ft3 *
                          std::log(inlet_pressure_psia / outlet_pressure_psia);
  return at_motor_kw(ft_lbf_s, pump_efficiency, motor_efficiency);
}

AnnualCosts annual_costs(const CostDuty& duty) {
  AnnualCosts costs;
  costs.installed = duty.cost_per_ft * duty.straight_length_ft;
  costs.capital = costs.installed * duty.capital_recovery_factor;
  costs.energy = duty.power_kw * duty.hours_per_year * duty.energy_price_per_kwh;
  costs.total = costs.capital + costs.energy;
  return costs;
}

double screening_optimum_diameter_in(double flow_rate_cfs, double density_lb_ft3) {
  return 3.9 * std::pow(flow_rate_cfs, 0.45) * std::pow(density_lb_ft3, 0.13);
}

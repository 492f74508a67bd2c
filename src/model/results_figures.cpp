#include "model/results_figures.h"

#include <cmath>

#include "model/isothermal_flow.h"
#include "model/reference_conditions.h"
#include "model/unit_choices.h"

namespace {

constexpr double per_100_ft = 100;

// The static column rho * dz [lb/ft2] over 144 in2/ft2: psi.
double static_pressure_psi(double density_lb_ft3, double elevation_change_ft) {
  return density_lb_ft3 * elevation_change_ft / square_inches_per_ft2;
}

// The pump's duty: the friction head plus the lift to the outlet. The horsepower is head [ft] *
// mass flow [lb/min] / 33000 ft lbf/min per hp, and the pump's brake horsepower that over its
// efficiency; a line that needs no pump needs no brake horsepower.
void add_pump_duty(const JobVariables& pass, ResultsFigures& figures) {
  figures.static_head_ft = pass.elevation_change_ft;
  figures.total_head_ft = pass.friction_head_ft + figures.static_head_ft;
  figures.total_pressure_change_psi =
      pass.pressure_loss_psi + static_pressure_psi(pass.density_lb_ft3, figures.static_head_ft);
  figures.total_hydraulic_horsepower =
      figures.total_head_ft * pass.mass_flow_lb_min / ft_lbf_min_per_hp;
  figures.has_brake_horsepower = pass.pump_efficiency > 0;
  if (figures.has_brake_horsepower && figures.total_hydraulic_horsepower > 0)
    figures.brake_horsepower = figures.total_hydraulic_horsepower / pass.pump_efficiency;
}

void add_liquid_outlet(const JobVariables& pass, ResultsFigures& figures) {
  figures.has_outlet_velocity = true;
  figures.outlet_velocity_fps = pass.velocity_fps;
  figures.outlet_density_lb_ft3 = pass.density_lb_ft3;
  figures.has_outlet_pressure = inlet_pressure_is_stated(pass);
  if (figures.has_outlet_pressure)
    figures.outlet_pressure_psia = pass.inlet_pressure_psia - figures.total_pressure_change_psi;
}

// Isothermal flow with the mass flux G = rho1 * V1 [lb/(s ft2)]; the static term at the line's
// mean density.
void add_isothermal_outlet(const JobVariables& pass, ResultsFigures& figures) {
  const double p1_psia = pass.inlet_pressure_psia;
  const IsothermalOutlet outlet =
      isothermal_outlet({pass.friction_factor, pass.total_equivalent_length_ft,
                         pass.pipe_inside_diameter_in / inches_per_ft, pass.density_lb_ft3, p1_psia,
                         pass.density_lb_ft3 * pass.velocity_fps});
  figures.flow_is_choked = outlet.choked;
  const double p2_psia = outlet.outlet_pressure_psia;
  figures.isothermal_outlet_pressure_psia = p2_psia;
  // Choked, or no flow the isothermal equation describes, which the result guard refuses.
  if (outlet.choked || !std::isfinite(p2_psia)) return;
  const double mean_density = isothermal_mean_density_lb_ft3(pass.density_lb_ft3, p1_psia, p2_psia);
  figures.has_outlet_pressure = true;
  figures.outlet_pressure_psia =
      p2_psia - static_pressure_psi(mean_density, pass.elevation_change_ft);
  figures.has_outlet_velocity = true;
  figures.outlet_velocity_fps = isothermal_velocity_ft_s(pass.velocity_fps, p1_psia, p2_psia);
  figures.outlet_density_lb_ft3 = isothermal_density_lb_ft3(pass.density_lb_ft3, p1_psia, p2_psia);
}

}  // namespace

bool inlet_pressure_is_stated(const JobVariables& pass) {
  return pass.fluid_derivation.pressure != PropertySource::default_value;
}

ResultsFigures results_figures(const JobVariables& pass) {
  ResultsFigures figures;
  const double length_ft = pass.total_equivalent_length_ft;
  figures.fittings_equivalent_length_ft = length_ft - pass.straight_length_ft;
  figures.friction_head_per_100_ft = pass.friction_head_ft / length_ft * per_100_ft;
  figures.pressure_loss_per_100_ft_psi = pass.pressure_loss_psi / length_ft * per_100_ft;
  add_pump_duty(pass, figures);
  figures.is_compressible = pass.fluid_type == gas_fluid || pass.fluid_type == steam_fluid;
  if (figures.is_compressible) {
    add_isothermal_outlet(pass, figures);
  } else {
    add_liquid_outlet(pass, figures);
  }
  return figures;
}

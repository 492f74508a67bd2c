#include "model/flow.h"

#include "job.h"
#include "model/gas_density.h"
#include "model/reference_conditions.h"
#include "model/unit_choices.h"

namespace {

constexpr double ft2_s_per_cst = 1.07639E-5;  // 1 cSt = 1E-6 m2/s, 1 ft = 0.3048 m
constexpr double gallons_per_ft3 = 7.481;     // US gallons of 231 in3
constexpr double gallons_per_barrel = 42;
constexpr double seconds_per_minute = 60;
constexpr double seconds_per_hour = 3600;
constexpr double pi = 3.141592;  // seven digits: the velocities shown depend on it

// Saybolt Seconds Universal t [s] to centistokes, in three ranges. Up to 350 SSU the classic
// empirical form of the Saybolt viscometer, nu [cSt] = a * t - b / t, with a [cSt/s] = 0.226 and
// b [cSt s] = 205.3 below 100 SSU and 0.22 and 147.7 from 100; from 350 SSU the proportional rule
// nu = 0.21576 * t (t / 4.635). At 50 SSU or less there is no conversion: the value of the pass
// before stays.
void convert_ssu(double ssu) {
  if (ssu > 50 && ssu < 100) job.kinematic_viscosity_cst = 0.226 * ssu - 205.3 / ssu;
  if (ssu >= 100 && ssu < 350) job.kinematic_viscosity_cst = 0.22 * ssu - 147.7 / ssu;
  if (ssu >= 350) job.kinematic_viscosity_cst = 0.21576 * ssu;
}

// Standard ft3/min of a gas of known specific gravity is a mass flow: w [lb/min] = SCFM * rho_std,
// the density at 60 F and 14.7 psia, which the flowing density turns into actual ft3/s.
bool standard_flow_as_mass_flow(double scfm) {
  if (job.fluid_type != gas_fluid || job.specific_gravity <= 0) return false;
  job.mass_flow_lb_min = scfm * standard_gas_density_lb_ft3(job.specific_gravity);
  job.flow_rate_cfs = job.mass_flow_lb_min / (seconds_per_minute * job.density_lb_ft3);
  return true;
}

// Without a specific gravity a standard flow's density at 60 F and 14.7 psia follows from the
// flowing density: rho_std = rho (14.7 / P) ((T + 460) / 520) Z, so that its actual ft3/s is
// SCFM ((T + 460) / 520) (14.7 / P) Z / 60. Z is a gas's; other fluids count as ideal gases.
double standard_flow_compressibility() {
  return job.fluid_type == gas_fluid ? job.compressibility_factor : 1;
}

}  // namespace

// An unknown units choice leaves the centistokes of the pass before.
void compute_kinematic_viscosity() {
  const double viscosity = job.viscosity;
  const double density = job.density_lb_ft3;
  if (job.viscosity_units == viscosity_in_centipoise)
    job.kinematic_viscosity_cst = viscosity / (density / water_density_lb_ft3);
  if (job.viscosity_units == viscosity_in_centistokes) job.kinematic_viscosity_cst = viscosity;
  if (job.viscosity_units == viscosity_in_ssu) convert_ssu(viscosity);
  job.kinematic_viscosity_ft2_s = ft2_s_per_cst * job.kinematic_viscosity_cst;
  if (job.kinematic_viscosity_ft2_s == 0) job.kinematic_viscosity_ft2_s = 1;
}

// An unknown units choice leaves the flow of the pass before.
void convert_flow_rate() {
  const double flow = job.flow_rate;
  const double density = job.density_lb_ft3;
  const double temperature_f = job.inlet_temperature_f;
  const double pressure_psia = job.inlet_pressure_psia;
  const Text& units = job.flow_units;
  if (units == flow_in_scfm && standard_flow_as_mass_flow(flow)) return;
  if (units == flow_in_gpm) job.flow_rate_cfs = flow / gallons_per_ft3 / seconds_per_minute;
  if (units == flow_in_bph)
    job.flow_rate_cfs = gallons_per_barrel * flow / gallons_per_ft3 / seconds_per_hour;
  if (units == flow_in_lb_hr) job.flow_rate_cfs = flow / density / seconds_per_hour;
  if (units == flow_in_scfm)
    job.flow_rate_cfs =
        ((fahrenheit_to_rankine_f + temperature_f) * flow / standard_temperature_r) *
        (standard_pressure_psia / pressure_psia) * standard_flow_compressibility() /
        seconds_per_minute;
  if (units == flow_in_icfm) job.flow_rate_cfs = flow / seconds_per_minute;
  if (units == flow_in_cfs) job.flow_rate_cfs = flow;
  job.mass_flow_lb_min = density * job.flow_rate_cfs * seconds_per_minute;
}

void compute_velocity_reynolds() {
  const double diameter_in = job.pipe_inside_diameter_in;
  const double diameter_ft = diameter_in / inches_per_ft;
  job.velocity_fps = job.flow_rate_cfs * 4 / (diameter_ft * diameter_ft * pi);
  job.reynolds_number =
      (diameter_in * job.velocity_fps / inches_per_ft) / job.kinematic_viscosity_ft2_s;
}

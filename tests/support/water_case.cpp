#include "support/water_case.h"

#include "job.h"
#include "support/headless.h"
#include "support/memory_platform.h"

void enter_water_case() {
  job.nominal_pipe_size_text = "2";
  job.nominal_pipe_size_in = 2.0;
  job.pipe_schedule = 40;
  job.pipe_outside_diameter_in = 2.375;
  job.pipe_wall_thickness_in = 0.154;
  job.pipe_inside_diameter_in = 2.067;
  job.absolute_roughness_ft = 0.00015;
  job.straight_length_ft = 1000;
  job.fluid_type = "1";
  job.flow_rate = 100;
  job.flow_units = "1";
}

void define_water_case() {
  enter_water_case();
  job.inlet_temperature_f = 60;
  job.inlet_pressure_psia = 14.7;
  job.viscosity = 1;
  job.viscosity_units = "2";
  job.specific_gravity = 1;
  job.density_lb_ft3 = 62.37;
}

std::vector<PcKey> water_case_keys(std::string_view length) {
  const std::vector<PcKey> next = {keys::enter};
  const std::vector<PcKey> done = {keys::esc};
  const std::vector<PcKey> title_and_project = {keys::enter, keys::esc};
  const std::vector<PcKey> piping = typed("2") + next + next + next + typed(length) + done;
  const std::vector<PcKey> fluid = typed("1") + next + next + next + next + next + next + next +
                                   typed("100") + next + typed("1") + done;
  return title_and_project + piping + fluid;
}

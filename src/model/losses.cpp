#include "model/losses.h"

#include <cmath>
#include <limits>

#include "job.h"
#include "model/reference_conditions.h"
#include "model/tables.h"

namespace {

constexpr double flush_entrance_k = 0.5;
constexpr double gravity_ft_s2 = 32.174;
constexpr double ft_lbf_min_per_hp = 33000;
constexpr double square_inches_per_ft2 = 144;
constexpr double length_without_pipe_ft = 1000;

// The K tables' row for the nominal size. A size that is not listed (a manually defined pipe) takes
// the listed size whose schedule 40 pipe is nearest in inside diameter, the smaller one on a tie.
int fitting_row() {
  for (int row = 1; row <= k_table_rows; ++row)
    if (tables.valve_k_table[row][1] == job.nominal_pipe_size_in) return row;
  int nearest = 1;
  double nearest_distance_in = std::numeric_limits<double>::infinity();
  for (int row = 1; row <= k_table_rows; ++row) {
    const double distance_in = std::fabs(
        schedule_40_inside_diameter_in(tables.valve_k_table[row][1]) - job.pipe_inside_diameter_in);
    if (distance_in < nearest_distance_in) {
      nearest = row;
      nearest_distance_in = distance_in;
    }
  }
  return nearest;
}

double sum_of_k() {
  const ValveKRow& valve_k = tables.valve_k_table[job.fitting_size_index];
  const FittingKRow& fitting_k = tables.fitting_k_table[job.fitting_size_index];
  return valve_k[2] * job.gate_valve_count + valve_k[3] * job.globe_valve_count +
         valve_k[4] * job.angle_valve_count + valve_k[5] * job.ball_valve_count +
         valve_k[6] * job.butterfly_valve_count + valve_k[7] * job.plug_valve_count +
         valve_k[8] * job.swing_check_valve_count + fitting_k[2] * job.std_elbow_count +
         fitting_k[3] * job.long_radius_elbow_count + fitting_k[4] * job.tee_thru_count +
         fitting_k[5] * job.tee_branch_count + fitting_k[6] * job.close_return_bend_count +
         flush_entrance_k * job.flush_entrance_count +
         job.other_fitting_k * job.other_fitting_count;
}

}  // namespace

// Each fitting counts as K * D / f of straight pipe, with the friction factor of this flow.
void compute_equivalent_length() {
  job.fitting_size_index = static_cast<std::int16_t>(fitting_row());
  job.total_equivalent_length_ft =
      job.pipe_inside_diameter_in * sum_of_k() / inches_per_ft / job.friction_factor +
      job.straight_length_ft;
  if (job.total_equivalent_length_ft == 0) job.total_equivalent_length_ft = length_without_pipe_ft;
}

// Darcy-Weisbach.
void compute_losses() {
  const double f = job.friction_factor;
  const double length_ft = job.total_equivalent_length_ft;
  const double velocity_fps = job.velocity_fps;
  job.friction_head_ft = f * length_ft * velocity_fps * velocity_fps / job.pipe_inside_diameter_in *
                         inches_per_ft / 2 / gravity_ft_s2;
  job.hydraulic_horsepower = job.friction_head_ft * job.mass_flow_lb_min / ft_lbf_min_per_hp;
  job.pressure_loss_psi = job.density_lb_ft3 * job.friction_head_ft / square_inches_per_ft2;
}

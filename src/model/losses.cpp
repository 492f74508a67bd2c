#include "model/losses.h"

#include <cmath>
#include <limits>

#include "job.h"
#include "model/defaults.h"
#include "model/fitting_kinds.h"
#include "model/friction.h"
#include "model/reference_conditions.h"
#include "model/standard_pipes.h"
#include "model/tables.h"

namespace {

// The K tables' row for the nominal size. A size that is not listed (a manually defined pipe) takes
// the listed size whose schedule 40 pipe is nearest in inside diameter, the smaller one on a tie.
int fitting_row() {
  for (int row = 1; row <= k_table_rows; ++row)
    if (tables.valve_k_table[row][k_size_column] == job.nominal_pipe_size_in) return row;
  int nearest = 1;
  double nearest_distance_in = std::numeric_limits<double>::infinity();
  for (int row = 1; row <= k_table_rows; ++row) {
    const double distance_in =
        std::fabs(tables.k_row_schedule_40_inside_in[row] - job.pipe_inside_diameter_in);
    if (distance_in < nearest_distance_in) {
      nearest = row;
      nearest_distance_in = distance_in;
    }
  }
  return nearest;
}

// The row nearest to a standard size beyond the K tables' rows, 0 for a size within them.
int row_beyond_the_k_rows(double size_in) {
  if (size_in > 0 && size_in < tables.valve_k_table[1][k_size_column]) return 1;
  if (size_in > tables.valve_k_table[k_table_rows][k_size_column]) return k_table_rows;
  return 0;
}

// The K tables' row for the pass, with its size and scale. Only the standard tables' sizes below
// the first row's and above the last row's lie beyond the rows: those take the nearest row's K,
// n fT with n = K / fT of that row, at their own fT (Crane TP-410, A-26).
void take_fitting_row() {
  const double size_in = job.nominal_pipe_size_in;
  const int nearest = row_beyond_the_k_rows(size_in);
  const double inside_in = nearest == 0 ? 0 : standard_schedule_40_inside_in(size_in);
  const double nearest_factor = tables.k_row_fully_turbulent_factor[nearest];
  if (inside_in > 0 && nearest_factor > 0) {
    job.fitting_size_index = static_cast<std::int16_t>(nearest);
    job.fitting_size_in = size_in;
    job.fitting_k_scale = fully_turbulent_friction_factor(inside_in) / nearest_factor;
    return;
  }
  job.fitting_size_index = static_cast<std::int16_t>(fitting_row());
  job.fitting_size_in = tables.valve_k_table[job.fitting_size_index][k_size_column];
  job.fitting_k_scale = 1;
}

// A kind the line has none of adds nothing, even where its K has no value (2-K and 3-K at no
// flow). A reducer's K is a fixed one, the same under every method.
double sum_of_k() {
  double sum = job.transition_k;
  for (const FittingKind& kind : fitting_kinds) {
    const int count = fitting_count(kind, job);
    if (count != 0) sum += fitting_k(kind, job) * count;
  }
  return sum;
}

}  // namespace

// The resistance coefficient method (Crane TP-410): a fitting of coefficient K loses as much head
// as K / f diameters of straight pipe. Its equivalent length in ft is therefore
//   L = K * D / 12 / f,  D the inside diameter [in], f the Darcy friction factor of this flow.
void compute_equivalent_length() {
  take_fitting_row();
  job.total_equivalent_length_ft =
      job.pipe_inside_diameter_in * sum_of_k() / inches_per_ft / job.friction_factor +
      job.straight_length_ft;
  if (job.total_equivalent_length_ft == 0)
    job.total_equivalent_length_ft = default_length_without_pipe_ft;
}

// Darcy-Weisbach: friction head h [ft] = f * L / D * V^2 / (2 g), with L in ft, D in ft (the inside
// diameter in inches / 12), V in ft/s and g in ft/s^2. The pressure loss is density * h [lb/ft2]
// over 144 in2/ft2; the horsepower is h * mass flow [lb/min] over 33000 ft lbf/min per hp.
void compute_losses() {
  const double f = job.friction_factor;
  const double length_ft = job.total_equivalent_length_ft;
  const double velocity_fps = job.velocity_fps;
  job.friction_head_ft = f * length_ft * velocity_fps * velocity_fps / job.pipe_inside_diameter_in *
                         inches_per_ft / 2 / gravity_ft_s2;
  job.hydraulic_horsepower = job.friction_head_ft * job.mass_flow_lb_min / ft_lbf_min_per_hp;
  job.pressure_loss_psi = job.density_lb_ft3 * job.friction_head_ft / square_inches_per_ft2;
}

#include "screens/pipe_lookup.h"

#include "job.h"
#include "model/tables.h"
#include "screens/failure_dialog.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

namespace {

constexpr double smallest_size_in = 0.5;
constexpr double largest_size_in = 24;
constexpr std::int16_t default_schedule = 40;
constexpr double default_roughness_ft = 0.00015;  // commercial steel

void take_table_dimensions(int row) {
  const PipeTableRow& pipe = tables.pipe_table[row];
  job.pipe_outside_diameter_in = pipe[pipe_outside_column];
  job.pipe_wall_thickness_in = pipe[pipe_wall_column];
  job.pipe_inside_diameter_in = job.pipe_outside_diameter_in - 2 * job.pipe_wall_thickness_in;
}

void apply_table_path_defaults() {
  if (job.absolute_roughness_ft == 0) job.absolute_roughness_ft = default_roughness_ft;
  if (job.other_fitting_k < 0) job.other_fitting_k = 0;
}

}  // namespace

void check_pipe_definition() {
  clear_to_key_line();
  if (job.absolute_roughness_ft < 0)
    refuse_input("ROUGHNESS CANNOT BE NEGATIVE", PassStep::show_piping_screen);
  if (job.pipe_schedule == 0) job.pipe_schedule = default_schedule;
  if (job.nominal_pipe_size_in > largest_size_in || job.nominal_pipe_size_in < smallest_size_in) {
    job.nominal_pipe_size_in = 0;
    run_failure_dialog();
    return;
  }
  const int row = pipe_table_row(job.nominal_pipe_size_in, job.pipe_schedule);
  if (row == 0) {
    run_failure_dialog();
    return;
  }
  take_table_dimensions(row);
  apply_table_path_defaults();
}

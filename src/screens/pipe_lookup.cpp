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
constexpr int rows_searched = 21;

// The table is ordered by size; each search range starts at the first row of a size group and
// covers every schedule of the sizes up to the next range.
int first_search_row(double size_in) {
  if (size_in >= 20) return 94;
  if (size_in >= 16) return 74;
  if (size_in >= 12) return 55;
  if (size_in >= 8) return 37;
  if (size_in > 2) return 19;
  return 1;
}

// The row of the job's size and schedule; 0 when the table holds no such pipe.
int matching_pipe_row() {
  const int first = first_search_row(job.nominal_pipe_size_in);
  for (int row = first; row < first + rows_searched; ++row) {
    const PipeTableRow& pipe = tables.pipe_table[row];
    if (pipe[1] == job.nominal_pipe_size_in && pipe[2] == job.pipe_schedule) return row;
  }
  return 0;
}

void take_table_dimensions(int row) {
  const PipeTableRow& pipe = tables.pipe_table[row];
  job.pipe_outside_diameter_in = pipe[3];
  job.pipe_wall_thickness_in = pipe[4];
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
  const int row = matching_pipe_row();
  if (row == 0) {
    run_failure_dialog();
    return;
  }
  take_table_dimensions(row);
  apply_table_path_defaults();
}

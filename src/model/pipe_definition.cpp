#include "model/pipe_definition.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "job.h"
#include "model/defaults.h"
#include "model/standard_pipes.h"
#include "model/tables.h"
#include "model/typed_numbers.h"

namespace {

void take_table_dimensions(int row) {
  const PipeTableRow& pipe = tables.pipe_table[row];
  job.pipe_outside_diameter_in = pipe[pipe_outside_column];
  job.pipe_wall_thickness_in = pipe[pipe_wall_column];
  job.pipe_inside_diameter_in = job.pipe_outside_diameter_in - 2 * job.pipe_wall_thickness_in;
}

void apply_table_path_defaults() {
  if (job.absolute_roughness_ft == 0 && !job.roughness_given)
    job.absolute_roughness_ft = default_roughness_ft;
  if (job.other_fitting_k < 0) job.other_fitting_k = 0;
}

int count_empty(std::initializer_list<const Text*> texts) {
  int empty = 0;
  for (const Text* text : texts) empty += text->empty() ? 1 : 0;
  return empty;
}

}  // namespace

Text start_pipe_check() {
  if (job.absolute_roughness_ft < 0) return "ROUGHNESS CANNOT BE NEGATIVE";
  if (job.pipe_schedule == 0) job.pipe_schedule = default_schedule;
  if (job.nominal_pipe_size_in > largest_pipe_size_in ||
      job.nominal_pipe_size_in < smallest_pipe_size_in) {
    job.nominal_pipe_size_in = 0;
    return unknown_pipe_reason;
  }
  return {};
}

Text take_pipe_from_table() {
  const int row = pipe_table_row(job.nominal_pipe_size_in, job.pipe_schedule);
  if (row == 0) return unknown_pipe_reason;
  take_table_dimensions(row);
  apply_table_path_defaults();
  return {};
}

Text take_pipe_from_standard_tables(std::optional<int> schedule) {
  if (job.absolute_roughness_ft < 0) return "ROUGHNESS CANNOT BE NEGATIVE";
  if (!schedule) return unknown_pipe_reason;
  job.pipe_schedule = static_cast<std::int16_t>(pipe_schedules[*schedule].number);
  const std::optional<PipeDimensions> pipe = standard_pipe(job.nominal_pipe_size_in, *schedule);
  if (!pipe) return unknown_pipe_reason;
  job.pipe_outside_diameter_in = pipe->outside_diameter_in;
  job.pipe_wall_thickness_in = pipe->wall_thickness_in;
  job.pipe_inside_diameter_in = pipe->inside_diameter_in;
  apply_table_path_defaults();
  return {};
}

Text complete_manual_pipe() {
  if (count_empty({&job.manual_od_text, &job.manual_id_text, &job.manual_wall_text}) >= 2)
    return too_few_dimensions_reason;
  TypedNumbers typed;
  double od_in = typed.convert(job.manual_od_text, "OUTSIDE DIAMETER");
  double id_in = typed.convert(job.manual_id_text, "INSIDE DIAMETER");
  double wall_in = typed.convert(job.manual_wall_text, "WALL THICKNESS");
  const Text unusable = typed.unusable_reason();
  if (!unusable.empty()) return unusable;
  if (od_in == 0) od_in = id_in + 2 * wall_in;
  if (id_in == 0) id_in = od_in - 2 * wall_in;
  if (wall_in == 0) wall_in = (od_in - id_in) / 2;
  od_in = id_in + 2 * wall_in;
  // The calculation divides by the inside diameter.
  if (id_in <= 0) return "INSIDE DIAMETER MUST BE ABOVE ZERO";
  if (wall_in <= 0) return "WALL THICKNESS MUST BE ABOVE ZERO";
  job.pipe_outside_diameter_in = od_in;
  job.pipe_inside_diameter_in = id_in;
  job.pipe_wall_thickness_in = wall_in;
  return {};
}

void take_outside_diameter_as_nominal_size() {
  job.nominal_size_is_outside_diameter = job.nominal_pipe_size_in == 0;
  if (job.nominal_size_is_outside_diameter)
    job.nominal_pipe_size_in = std::nearbyint(job.pipe_outside_diameter_in);
}

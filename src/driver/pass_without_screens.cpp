#include "driver/pass_without_screens.h"

#include <cmath>

#include "fields/field_numbers.h"
#include "fields/fluid_fields.h"
#include "fields/piping_fields.h"
#include "model/calculation.h"
#include "model/defaults.h"
#include "model/fluid_properties.h"
#include "model/fluid_refusals.h"
#include "model/pipe_definition.h"
#include "model/pipe_table_listing.h"
#include "model/results_guard.h"
#include "model/tables.h"
#include "model/unit_choices.h"
#include "number_value.h"

namespace {

// The manual definition follows whatever the size check found: a size outside the table's range
// is forgotten, as on the way to the manual screen. Without a screen to offer the manual
// definition, a pipe the table lacks is told with what the table has.
Text define_pipe(PipeSource pipe, UnitSystem system) {
  const double size_given_in = job.nominal_pipe_size_in;
  Text reason = start_pipe_check();
  if (pipe == PipeSource::manual) {
    if (!reason.empty() && reason != unknown_pipe_reason) return reason;
    return complete_manual_pipe();
  }
  if (reason.empty()) reason = take_pipe_from_table();
  if (reason == unknown_pipe_reason)
    return unknown_pipe_message(job.nominal_pipe_size_text, size_given_in, job.pipe_schedule,
                                system);
  return reason;
}

// A fluid of no type gets no density of its own; the likely fault is the type left out.
Text without_a_type_reason() {
  Text reason = "fluid_type IS EMPTY, SO A DENSITY IS REQUIRED; ITS NAMES:";
  for (const UnitChoice& type : fluid_type_choices) {
    reason += ' ';
    reason += type.name;
  }
  return reason;
}

Text define_fluid() {
  Text reason = take_field_numbers(fluid_fields);
  if (!reason.empty()) return reason;
  job.fluid_derivation = complete_fluid_properties();
  reason = unusable_fluid_reason();
  if (job.fluid_type.empty() && job.density_lb_ft3 <= 0) return without_a_type_reason();
  return reason;
}

}  // namespace

Text define_piping_without_screens(PipeSource pipe, UnitSystem system) {
  Text reason = take_field_numbers(piping_fields);
  if (reason.empty()) reason = define_pipe(pipe, system);
  return reason;
}

namespace {

Text compute_results(PassResults* results) {
  compute_hydraulics();
  const PassResults worked_out = pass_results(job);
  Text reason = unrepresentable_results_reason(job, worked_out);
  if (!reason.empty()) return reason;
  take_outside_diameter_as_nominal_size();  // which no figure depends on
  if (results != nullptr) *results = worked_out;
  return reason;
}

// Equal as a case file writes them, to 15 significant digits.
bool same_dimension(double written_in, double table_in) {
  constexpr double written_precision = 1e-14;
  return std::fabs(written_in - table_in) <= written_precision * std::fabs(table_in);
}

// An output fed back names its table pipe and also gives its three dimensions: when they are the
// table row's, the pipe is that row, not a manual one.
bool dimensions_are_the_table_rows() {
  if (job.manual_od_text.empty() || job.manual_id_text.empty() || job.manual_wall_text.empty())
    return false;
  const double schedule = job.pipe_schedule == 0 ? default_schedule : job.pipe_schedule;
  const int row = pipe_table_row(number_value(job.nominal_pipe_size_text.view()), schedule);
  if (row == 0) return false;
  const PipeTableRow& pipe = tables.pipe_table[row];
  const double outside_in = pipe[pipe_outside_column];
  const double wall_in = pipe[pipe_wall_column];
  return same_dimension(number_value(job.manual_od_text.view()), outside_in) &&
         same_dimension(number_value(job.manual_wall_text.view()), wall_in) &&
         same_dimension(number_value(job.manual_id_text.view()), outside_in - 2 * wall_in);
}

}  // namespace

Text run_pass_without_screens(PipeSource pipe, UnitSystem system, PassResults* results) {
  Text reason = define_piping_without_screens(pipe, system);
  if (reason.empty()) reason = define_fluid();
  return reason.empty() ? compute_results(results) : reason;
}

Text run_pass_with_piping_defined(PassResults* results) {
  const Text reason = define_fluid();
  return reason.empty() ? compute_results(results) : reason;
}

PipeSource pipe_source_of_case() {
  const bool manual =
      !job.manual_od_text.empty() || !job.manual_id_text.empty() || !job.manual_wall_text.empty();
  if (!manual || dimensions_are_the_table_rows()) return PipeSource::table;
  return PipeSource::manual;
}

Text run_pass_with_fluid_defined(PipeSource pipe, UnitSystem system, PassResults* results) {
  const Text reason = define_piping_without_screens(pipe, system);
  return reason.empty() ? compute_results(results) : reason;
}

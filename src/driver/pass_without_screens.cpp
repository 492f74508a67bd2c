#include "driver/pass_without_screens.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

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
#include "model/standard_pipes.h"
#include "model/unit_choices.h"
#include "number_value.h"

namespace {

// The schedule as the case gave it: a name of the standards, a number they lack, or none.
class CaseSchedule {
 public:
  CaseSchedule() {
    if (job.standard_schedule >= 0) {
      name_ = pipe_schedules[static_cast<std::size_t>(job.standard_schedule)].name;
      schedule_ = job.standard_schedule;
    } else if (job.pipe_schedule != 0) {
      const char* end = std::to_chars(digits_, digits_ + sizeof digits_, job.pipe_schedule).ptr;
      name_ = {digits_, static_cast<std::size_t>(end - digits_)};
    } else {
      schedule_ = pipe_schedule_numbered(default_schedule);
    }
  }
  std::string_view name() const { return name_; }  // empty for schedule 40
  std::optional<int> schedule() const { return schedule_; }

 private:
  char digits_[8] = {};
  std::string_view name_;
  std::optional<int> schedule_;
};

bool within_the_standard_sizes(double size_in) {
  return size_in >= smallest_standard_size_in && size_in <= largest_standard_size_in;
}

// The manual definition follows whatever the roughness check found: a size beyond the standard
// tables' is forgotten, as the screens forget one beyond their table's. Without a screen to offer
// the manual definition, a pipe the tables lack is told with what they have.
Text define_pipe(PipeSource pipe, UnitSystem system) {
  const double size_given_in = job.nominal_pipe_size_in;
  if (pipe == PipeSource::manual) {
    const Text reason = start_pipe_check();
    if (!reason.empty() && reason != unknown_pipe_reason) return reason;
    job.nominal_pipe_size_in = within_the_standard_sizes(size_given_in) ? size_given_in : 0;
    return complete_manual_pipe();
  }
  const CaseSchedule schedule;
  const Text reason = take_pipe_from_standard_tables(schedule.schedule());
  if (reason != unknown_pipe_reason) return reason;
  const std::string_view shown_name =
      schedule.name().empty() ? pipe_schedules[*schedule.schedule()].name : schedule.name();
  return unknown_pipe_message(job.nominal_pipe_size_text, size_given_in, shown_name,
                              schedule.schedule(), system);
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
// standard tables' pipe, the pipe is that one, not a manual one.
bool dimensions_are_the_table_rows() {
  if (job.manual_od_text.empty() || job.manual_id_text.empty() || job.manual_wall_text.empty())
    return false;
  const std::optional<int> schedule = CaseSchedule().schedule();
  if (!schedule) return false;
  const std::optional<PipeDimensions> pipe =
      standard_pipe(number_value(job.nominal_pipe_size_text.view()), *schedule);
  if (!pipe) return false;
  return same_dimension(number_value(job.manual_od_text.view()), pipe->outside_diameter_in) &&
         same_dimension(number_value(job.manual_wall_text.view()), pipe->wall_thickness_in) &&
         same_dimension(number_value(job.manual_id_text.view()), pipe->inside_diameter_in);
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

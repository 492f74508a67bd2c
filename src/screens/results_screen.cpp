#include "screens/results_screen.h"

#include <span>
#include <string_view>

#include "display/number_text.h"
#include "job.h"
#include "model/checks.h"
#include "model/pipe_definition.h"
#include "model/results_figures.h"
#include "model/results_guard.h"
#include "model/unit_choices.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"
#include "screens/check_line.h"
#include "screens/outlet_line.h"
#include "screens/pipe_sizes_window.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/restart.h"
#include "services/screen_frame.h"
#include "services/screen_opening.h"

namespace {

ResultsRecorder results_recorder = nullptr;

// F5 opens the sizes window over the results; the function-key line says so here only.
constexpr int sizes_key_number = 5;
constexpr std::string_view sizes_key_label = "SIZES";
const PcKey sizes_key = PcKey::extended(static_cast<char>(pc_code::f1 + sizes_key_number - 1));

// Box corners (code page 437) pair the caption with the inside diameter below it.
constexpr std::string_view pipe_id_caption = "\xBF  Pipe ID [in]";
constexpr std::string_view pipe_id_lead = "\xD9   ";
constexpr double largest_friction_factor_shown = 9.99;
constexpr double capped_friction_factor = 9.999;

// Empty for an empty or unknown choice, so that no label of an earlier pass is shown.
std::string_view label_of(std::span<const UnitChoice> choices, const Text& code) {
  const UnitChoice* choice = choice_of(choices, code);
  return choice == nullptr ? std::string_view() : choice->label;
}

// A friction factor too large for its template is shown capped, as a sign it is out of range.
double friction_factor_shown(double friction_factor) {
  return largest_friction_factor_shown < friction_factor ? capped_friction_factor : friction_factor;
}

// A fluid input after its label: a typed one as typed, one the program supplied with at most six
// significant digits and within the cells before next_col, where the row goes on. The job keeps
// the full value.
void write_fluid_input(int row, int col, std::string_view label, double value,
                       PropertySource source, int next_col) {
  constexpr int supplied_digits_shown = 6;
  const int cells = next_col - col - static_cast<int>(label.size());
  const Text shown = source == PropertySource::typed
                         ? free_format(value)
                         : free_format_within(value, cells, supplied_digits_shown);
  write_labelled_at(row, col, label, shown.view());
}

// A value, one blank and its unit label.
Text with_unit(const Text& value, std::string_view unit_label) {
  Text text = value;
  text += ' ';
  text += unit_label;
  return text;
}

void write_piping(const ResultsFigures& figures) {
  write_labelled_at(6, 25, "PROJECT ID ...: ", job.project_id.view());
  write_labelled_at(7, 25, "PIPELINE ID ..: ", job.pipeline_id.view());
  write_labelled_at(
      8, 10, "Nominal Pipe Size [in] .........: ", free_format(job.nominal_pipe_size_in).view());
  write_labelled_at(8, 55, pipe_id_caption, "");
  write_labelled_at(9, 10,
                    "Pipe Schedule ..................: ", free_format(job.pipe_schedule).view());
  write_labelled_at(9, 55, pipe_id_lead,
                    template_format(job.pipe_inside_diameter_in, "##.###").view());
  write_labelled_at(10, 10, "Absolute Roughness [FT] ........: ",
                    template_format(job.absolute_roughness_ft, "#.######").view());
  write_labelled_at(11, 10, "Straight Pipe [ft] .............: ",
                    template_format(job.straight_length_ft, "#####.##").view());
  write_labelled_at(12, 10, "Equiv. Length of Fittings [ft] .: ",
                    template_format(figures.fittings_equivalent_length_ft, "#####.##").view());
  write_labelled_at(13, 10, "Total Equiv. Length of Pipe [ft]: ",
                    template_format(job.total_equivalent_length_ft, "#####.##").view());
}

void write_fluid() {
  write_labelled_at(15, 25, "FLUID ID .....: ", job.fluid_id.view());
  write_labelled_at(
      16, 5, "Flow Rate ........: ",
      with_unit(free_format(job.flow_rate), label_of(flow_unit_choices, job.flow_units)).view());
  constexpr int row_end = 81;
  constexpr int viscosity_col = 44;
  write_fluid_input(16, 44, "Density [lb/ft^3].: ", job.density_lb_ft3,
                    job.fluid_derivation.density, row_end);
  write_fluid_input(17, 5, "Inlet Temp [F]....: ", job.inlet_temperature_f,
                    job.fluid_derivation.temperature, viscosity_col);
  write_labelled_at(17, 44, "Viscosity ........: ",
                    with_unit(template_format(job.viscosity, "#####.####"),
                              label_of(viscosity_unit_choices, job.viscosity_units))
                        .view());
}

void write_hydraulics(const ResultsFigures& figures) {
  write_labelled_at(
      18, 5, "Reynolds Number ..: ", template_format(job.reynolds_number, "##########").view());
  write_labelled_at(18, 44, "Friction Factor ..: ",
                    template_format(friction_factor_shown(job.friction_factor), "#.####").view());
  write_labelled_at(20, 5, "Friction Head, Hf [ft] ..: ",
                    template_format(job.friction_head_ft, "######.#").view());
  write_labelled_at(20, 44, "Friction Head / 100 ft..: ",
                    template_format(figures.friction_head_per_100_ft, "####.##").view());
  write_labelled_at(21, 5, "Pressure Loss [psi]......: ",
                    template_format(job.pressure_loss_psi, "######.#").view());
  write_labelled_at(21, 44, "Delta PSI / 100 ft .....: ",
                    template_format(figures.pressure_loss_per_100_ft_psi, "####.##").view());
  write_labelled_at(22, 5, "Hydraulic Horsepower ....: ",
                    template_format(job.hydraulic_horsepower, "######.#").view());
  write_labelled_at(
      22, 44, "Velocity [f/s]..........: ", template_format(job.velocity_fps, "####.##").view());
}

}  // namespace

void show_results() {
  refuse_if(unrepresentable_results_reason(job), PassStep::show_piping_screen);
  take_outside_diameter_as_nominal_size();
  // Judged on the figures as calculated, before the screen caps any of them for display.
  const ResultsFigures figures = results_figures(job);
  const CheckResults checks = check_results(job, figures);
  const Text record_failure = results_recorder == nullptr ? Text() : results_recorder();
  start_screen("MORA KALVOR RESULTS");
  show_key_label(sizes_key_number, sizes_key_label);
  write_piping(figures);
  write_fluid();
  write_hydraulics(figures);
  if (level_of(checks.line) == CheckLevel::none)
    write_outlet_line(figures);
  else
    write_check_line(checks, job, figures);
  if (!record_failure.empty()) show_message_window("RECORD FILE ERROR", record_failure.view());
  for (PcKey key = wait_any_key(); key == sizes_key; key = wait_for_key()) show_pipe_sizes_window();
  restart_pass();
}

void set_results_recorder(ResultsRecorder recorder) {
  results_recorder = recorder;
}

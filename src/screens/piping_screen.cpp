#include "screens/piping_screen.h"

#include <array>
#include <cstdint>

#include "entry/entry_points.h"
#include "entry/field_loop.h"
#include "job.h"
#include "model/typed_numbers.h"
#include "screen/cursor_output.h"
#include "screen/number_text.h"
#include "screen/windows.h"
#include "screens/piping_help.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

namespace {

constexpr int count_width = 3;

// One valve or fitting kind: its line on the screen and the field of its count.
struct FittingLine {
  std::string_view label;
  std::int16_t JobVariables::*count;
  int row;
  int label_col;
  int field_col;
};

// The fourteen kinds in screen order; their counts are fields 5 to 18.
constexpr std::array<FittingLine, 14> fitting_lines = {{
    {"Gate Valve, 100% Open........:", &JobVariables::gate_valve_count, 13, 5, 36},
    {"Globe Valve, 100% Open.......:", &JobVariables::globe_valve_count, 14, 5, 36},
    {"Angle Valve, 100% Open.......:", &JobVariables::angle_valve_count, 15, 5, 36},
    {"Ball Valve, 100% Open........:", &JobVariables::ball_valve_count, 16, 5, 36},
    {"Butterfly Valve, 100% Open...:", &JobVariables::butterfly_valve_count, 17, 5, 36},
    {"Plug Valve, 100% Open........:", &JobVariables::plug_valve_count, 18, 5, 36},
    {"Swing Check Valve............:", &JobVariables::swing_check_valve_count, 19, 5, 36},
    {"Std. 90 Elbow...............:", &JobVariables::std_elbow_count, 13, 42, 72},
    {"Long Radius 90 Elbow........:", &JobVariables::long_radius_elbow_count, 14, 42, 72},
    {"Std. Tee, Thru Flow.........:", &JobVariables::tee_thru_count, 15, 42, 72},
    {"Std. Tee, Branch Flow.......:", &JobVariables::tee_branch_count, 16, 42, 72},
    {"Close Return Bend...........:", &JobVariables::close_return_bend_count, 17, 42, 72},
    {"Flush Entrance, Sharp edged.:", &JobVariables::flush_entrance_count, 18, 42, 72},
    {"Other Valve or Fitting.......:", &JobVariables::other_fitting_count, 21, 5, 36},
}};
constexpr int first_count_field = 5;
constexpr int other_k_field = 19;  // the last field
constexpr int field_count = other_k_field;

void write_pipe_lines() {
  write_line_at(6, 65, "{Defaults}");
  write_labelled_at(
      7, 15, "Nominal Pipe Size [in].........:", free_format(job.nominal_pipe_size_in).view());
  write_labelled_at(8, 15,
                    "Pipe Schedule .................:", free_format(job.pipe_schedule).view());
  write_line_at(8, 65, "{40}");
  write_labelled_at(9, 15, "Absolute Roughness [ft]........: ",
                    template_format(job.absolute_roughness_ft, "#.######").view());
  write_line_at(9, 65, "{0.00015}");
  write_labelled_at(10, 15,
                    "Length of Straight Pipe [ft]...:", free_format(job.straight_length_ft).view());
  write_line_at(10, 65, "{1000}");
}

void write_fitting_lines() {
  write_line_at(12, 30, "Valves and Fittings");
  for (const FittingLine& line : fitting_lines)
    write_labelled_at(line.row, line.label_col, line.label, free_format(job.*line.count).view());
  write_labelled_at(21, 42,
                    "Resistance Coeffiecient, K = ", free_format(job.other_fitting_k).view());
}

void enter_piping_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  switch (field_index) {
    case 1:
      enter_text(exit_keys, 5, 48, 7, "#", job.nominal_pipe_size_text, exit_key, 0);
      return;
    case 2:
      enter_integer(exit_keys, 3, 48, 8, job.pipe_schedule, exit_key);
      return;
    case 3:
      enter_text(exit_keys, 8, 48, 9, "#", job.absolute_roughness_text, exit_key, 0);
      return;
    case 4:
      enter_real(exit_keys, 8, 48, 10, job.straight_length_ft, exit_key);
      return;
    case other_k_field:
      enter_real(exit_keys, 5, 72, 21, job.other_fitting_k, exit_key);
      return;
  }
  const FittingLine& line = fitting_lines[field_index - first_count_field];
  enter_integer(exit_keys, count_width, line.field_col, line.row, job.*line.count, exit_key);
}

// The first three fields keep their help window up exactly while they are edited.
void edit_piping_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  const bool has_help = field_index <= piping_fields_with_help;
  if (has_help) open_piping_help_window(field_index);
  enter_piping_field(field_index, exit_keys, exit_key);
  if (has_help) close_window();
}

}  // namespace

void show_piping_screen() {
  start_screen("KALVOR:  PIPING SYSTEM DEFINITION");
  write_pipe_lines();
  write_fitting_lines();
  set_colour(23, 1, 1);
  write_line_at(23, 25, "Strike [ESC] to Continue");
}

void enter_piping_fields() {
  run_field_loop(field_count, edit_piping_field);
  const Text unusable = convert_piping_texts();
  if (!unusable.empty()) refuse_input(unusable.view(), PassStep::show_piping_screen);
}

#include "pipe/piping_screen.h"

#include <array>
#include <cstdint>

#include "driver/screen_start.h"
#include "job.h"
#include "screen/cursor_output.h"
#include "screen/number_text.h"

namespace {

struct FittingLine {
  std::string_view label;
  std::int16_t JobVariables::*count;
};

// The fourteen valve and fitting kinds in screen order.
constexpr std::array<FittingLine, 14> fitting_lines = {{
    {"Gate Valve, 100% Open........:", &JobVariables::gate_valve_count},
    {"Globe Valve, 100% Open.......:", &JobVariables::globe_valve_count},
    {"Angle Valve, 100% Open.......:", &JobVariables::angle_valve_count},
    {"Ball Valve, 100% Open........:", &JobVariables::ball_valve_count},
    {"Butterfly Valve, 100% Open...:", &JobVariables::butterfly_valve_count},
    {"Plug Valve, 100% Open........:", &JobVariables::plug_valve_count},
    {"Swing Check Valve............:", &JobVariables::swing_check_valve_count},
    {"Std. 90 Elbow...............:", &JobVariables::std_elbow_count},
    {"Long Radius 90 Elbow........:", &JobVariables::long_radius_elbow_count},
    {"Std. Tee, Thru Flow.........:", &JobVariables::tee_thru_count},
    {"Std. Tee, Branch Flow.......:", &JobVariables::tee_branch_count},
    {"Close Return Bend...........:", &JobVariables::close_return_bend_count},
    {"Flush Entrance, Sharp edged.:", &JobVariables::flush_entrance_count},
    {"Other Valve or Fitting.......:", &JobVariables::other_fitting_count},
}};
constexpr int left_column_kinds = 7;  // kinds 1 to 7 on the left, 8 to 13 on the right
constexpr int other_kind = 13;        // index of "Other Valve or Fitting"

void write_fitting_line(int row, int col, const FittingLine& line) {
  write_labelled_at(row, col, line.label, free_format(job.*line.count).view());
}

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
  for (int kind = 0; kind < other_kind; ++kind) {
    const bool left = kind < left_column_kinds;
    write_fitting_line(13 + (left ? kind : kind - left_column_kinds), left ? 5 : 42,
                       fitting_lines[kind]);
  }
  write_fitting_line(21, 5, fitting_lines[other_kind]);
  write_labelled_at(21, 42,
                    "Resistance Coeffiecient, K = ", free_format(job.other_fitting_k).view());
}

}  // namespace

void show_piping_screen() {
  start_screen("KALVOR:  PIPING SYSTEM DEFINITION");
  write_pipe_lines();
  write_fitting_lines();
  set_colour(23, 1, 1);
  write_line_at(23, 25, "Strike [ESC] to Continue");
}

void enter_piping_fields() {}

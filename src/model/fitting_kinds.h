#pragma once
// The fourteen kinds of valve and fitting, in the order the piping screen lists them: each with
// its label there, its column in a case file, the job variable that counts it and where its
// resistance coefficient K comes from.
#include <array>
#include <cstdint>
#include <string_view>

#include "job.h"
#include "model/tables.h"

enum class KSource {
  valve_table,     // a column of the valve K table, in the row of the pipe's size
  fitting_table,   // a column of the fitting K table, in the row of the pipe's size
  flush_entrance,  // 0.5 for every size
  other_fitting,   // other_fitting_k, as the user typed it
};

struct FittingKind {
  std::string_view label;        // on the piping screen
  std::string_view column_name;  // in a case file's header
  std::int16_t JobVariables::*count;
  KSource k_source;
  int k_column;  // of the valve or fitting K table; 0 for the other sources
};

constexpr int fitting_kind_count = 14;

// clang-format off
constexpr std::array<FittingKind, fitting_kind_count> fitting_kinds = {{
  {"Gate Valve, 100% Open........:", "gate_valves", &JobVariables::gate_valve_count, KSource::valve_table, gate_valve_column},
  {"Globe Valve, 100% Open.......:", "globe_valves", &JobVariables::globe_valve_count, KSource::valve_table, globe_valve_column},
  {"Angle Valve, 100% Open.......:", "angle_valves", &JobVariables::angle_valve_count, KSource::valve_table, angle_valve_column},
  {"Ball Valve, 100% Open........:", "ball_valves", &JobVariables::ball_valve_count, KSource::valve_table, ball_valve_column},
  {"Butterfly Valve, 100% Open...:", "butterfly_valves", &JobVariables::butterfly_valve_count, KSource::valve_table, butterfly_valve_column},
  {"Plug Valve, 100% Open........:", "plug_valves", &JobVariables::plug_valve_count, KSource::valve_table, plug_valve_column},
  {"Swing Check Valve............:", "swing_check_valves", &JobVariables::swing_check_valve_count, KSource::valve_table, swing_check_valve_column},
  {"Std. 90 Elbow...............:", "standard_elbows", &JobVariables::std_elbow_count, KSource::fitting_table, std_elbow_column},
  {"Long Radius 90 Elbow........:", "long_radius_elbows", &JobVariables::long_radius_elbow_count, KSource::fitting_table, long_radius_elbow_column},
  {"Std. Tee, Thru Flow.........:", "tee_thru_flow", &JobVariables::tee_thru_count, KSource::fitting_table, tee_thru_column},
  {"Std. Tee, Branch Flow.......:", "tee_branch_flow", &JobVariables::tee_branch_count, KSource::fitting_table, tee_branch_column},
  {"Close Return Bend...........:", "close_return_bends", &JobVariables::close_return_bend_count, KSource::fitting_table, close_return_bend_column},
  {"Flush Entrance, Sharp edged.:", "flush_entrances", &JobVariables::flush_entrance_count, KSource::flush_entrance, 0},
  {"Other Valve or Fitting.......:", "other_fittings", &JobVariables::other_fitting_count, KSource::other_fitting, 0},
}};
// clang-format on

// Sharp-edged flush entrance from a reservoir into a pipe, for every pipe size (Crane TP-410).
constexpr double flush_entrance_k = 0.5;

// The K of one fitting of the kind on a pipe whose size is row size_row of the K tables. Inline,
// so that a sum over the constant table of kinds needs no call and no branch per kind.
inline double fitting_k(const FittingKind& kind, int size_row) {
  switch (kind.k_source) {
    case KSource::valve_table:
      return tables.valve_k_table[size_row][kind.k_column];
    case KSource::fitting_table:
      return tables.fitting_k_table[size_row][kind.k_column];
    case KSource::flush_entrance:
      return flush_entrance_k;
    case KSource::other_fitting:
      return job.other_fitting_k;
  }
  return 0;
}

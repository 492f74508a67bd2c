#pragma once
// The kinds of valve and fitting: the fourteen the piping screen lists, in its order, then those
// only a case file gives. Each with its label on the screen, its column in a case file, the job
// variable that counts it, where its Crane resistance coefficient K comes from, and the constants
// of the 2-K and 3-K methods where they publish the fitting the kind stands for.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "job.h"
#include "model/tables.h"

enum class KSource {
  valve_table,     // a column of the valve K table, in the row of the pipe's size
  fitting_table,   // a column of the fitting K table, in the row of the pipe's size
  flush_entrance,  // 0.5 for every size
  other_fitting,   // other_fitting_k, as the user typed it
  elbow_45,        // 16 fT, fT the fully turbulent factor of the row's size
  pipe_exit,       // 1 for every size
  control_valve,   // from control_valve_cv and the inside diameter
};

// Hooper's 2-K method (W. B. Hooper, Chem. Eng., Aug. 24, 1981, 96-100):
//   K = K1 / Re + Kinf (1 + 1 / D),  D the inside diameter [in].
struct HooperConstants {
  double k1;
  double k_infinity;
};

// Darby's 3-K method (R. Darby, Chem. Eng., July 1999, 101-104):
//   K = K1 / Re + Ki (1 + Kd / D^0.3),  D the nominal size [in].
struct DarbyConstants {
  double k1;
  double k_i;
  double k_d;
};

struct FittingKind {
  std::string_view label;        // on the piping screen; empty for a kind it does not list
  std::string_view column_name;  // in a case file's header
  // The count; none for the control valve, which is one valve when its Cv is given.
  std::int16_t JobVariables::*count;
  KSource k_source;
  int k_column;  // of the valve or fitting K table; 0 for the other sources
  // Where the method publishes no constants the kind keeps its Crane K.
  std::optional<HooperConstants> hooper;
  std::optional<DarbyConstants> darby;
};

constexpr int screen_fitting_kind_count = 14;
constexpr int fitting_kind_count = 17;

// Each kind's constants are those of the published fitting it stands for, flanged or welded
// where a table tells them from screwed ones, as python3-fluids tabulates them
// (fluids.fittings.Hooper and Darby). Hooper lists ball and plug valves of reduced trim only and
// Darby no butterfly valve; those keep their Crane K, as do the entrance, the exit, the control
// valve and the other fitting under both methods.
// clang-format off
constexpr std::array<FittingKind, fitting_kind_count> fitting_kinds = {{
  {"Gate Valve, 100% Open........:", "gate_valves", &JobVariables::gate_valve_count, KSource::valve_table, gate_valve_column,
   HooperConstants{300, 0.10}, DarbyConstants{300, 0.037, 3.9}},
  {"Globe Valve, 100% Open.......:", "globe_valves", &JobVariables::globe_valve_count, KSource::valve_table, globe_valve_column,
   HooperConstants{1500, 4.0}, DarbyConstants{1500, 1.7, 3.6}},
  // Hooper's angle or Y-type globe valve; Darby's 45 degree angle valve of full line size.
  {"Angle Valve, 100% Open.......:", "angle_valves", &JobVariables::angle_valve_count, KSource::valve_table, angle_valve_column,
   HooperConstants{1000, 2.0}, DarbyConstants{950, 0.25, 4.0}},
  {"Ball Valve, 100% Open........:", "ball_valves", &JobVariables::ball_valve_count, KSource::valve_table, ball_valve_column,
   std::nullopt, DarbyConstants{300, 0.017, 3.5}},
  {"Butterfly Valve, 100% Open...:", "butterfly_valves", &JobVariables::butterfly_valve_count, KSource::valve_table, butterfly_valve_column,
   HooperConstants{800, 0.25}, std::nullopt},
  // Darby's plug valve with straight-through flow.
  {"Plug Valve, 100% Open........:", "plug_valves", &JobVariables::plug_valve_count, KSource::valve_table, plug_valve_column,
   std::nullopt, DarbyConstants{300, 0.084, 3.9}},
  {"Swing Check Valve............:", "swing_check_valves", &JobVariables::swing_check_valve_count, KSource::valve_table, swing_check_valve_column,
   HooperConstants{1500, 1.5}, DarbyConstants{1500, 0.46, 4.0}},
  {"Std. 90 Elbow...............:", "standard_elbows", &JobVariables::std_elbow_count, KSource::fitting_table, std_elbow_column,
   HooperConstants{800, 0.25}, DarbyConstants{800, 0.091, 4.0}},
  // Hooper's long radius elbow (R/D 1.5); Darby's threaded one of r/D 1.5.
  {"Long Radius 90 Elbow........:", "long_radius_elbows", &JobVariables::long_radius_elbow_count, KSource::fitting_table, long_radius_elbow_column,
   HooperConstants{800, 0.20}, DarbyConstants{800, 0.071, 4.2}},
  {"Std. Tee, Thru Flow.........:", "tee_thru_flow", &JobVariables::tee_thru_count, KSource::fitting_table, tee_thru_column,
   HooperConstants{150, 0.05}, DarbyConstants{150, 0.05, 4.0}},
  // A tee with flow through the branch, used as an elbow.
  {"Std. Tee, Branch Flow.......:", "tee_branch_flow", &JobVariables::tee_branch_count, KSource::fitting_table, tee_branch_column,
   HooperConstants{800, 0.80}, DarbyConstants{800, 0.28, 4.0}},
  // A 180 degree bend of R/D 1.
  {"Close Return Bend...........:", "close_return_bends", &JobVariables::close_return_bend_count, KSource::fitting_table, close_return_bend_column,
   HooperConstants{1000, 0.35}, DarbyConstants{1000, 0.12, 4.0}},
  {"Flush Entrance, Sharp edged.:", "flush_entrances", &JobVariables::flush_entrance_count, KSource::flush_entrance, 0,
   std::nullopt, std::nullopt},
  {"Other Valve or Fitting.......:", "other_fittings", &JobVariables::other_fitting_count, KSource::other_fitting, 0,
   std::nullopt, std::nullopt},
  // Darby's 45 degree elbow is the threaded standard one of r/D 1, his only one of R/D 1.
  {"", "elbows_45", &JobVariables::elbow_45_count, KSource::elbow_45, 0,
   HooperConstants{500, 0.20}, DarbyConstants{500, 0.071, 4.2}},
  {"", "pipe_exits", &JobVariables::pipe_exit_count, KSource::pipe_exit, 0,
   std::nullopt, std::nullopt},
  {"", "control_valve_cv", nullptr, KSource::control_valve, 0,
   std::nullopt, std::nullopt},
}};
// clang-format on

// Sharp-edged flush entrance from a reservoir into a pipe, for every pipe size (Crane TP-410).
constexpr double flush_entrance_k = 0.5;
// A pipe's exit into a reservoir loses its velocity head, for every pipe size (Crane TP-410).
constexpr double pipe_exit_k = 1;
// A standard 45 degree elbow is 16 pipe diameters at full turbulence: K = 16 fT (Crane TP-410).
constexpr double elbow_45_diameters = 16;
// A valve's flow coefficient Cv [US gpm of water at 1 psi] as K, as python3-fluids' Cv_to_K
// (ISA-75.01.01): K = 1.6e9 D^4 / (Cv / 1.1560992)^2 with D in m, which with d in inches is
// K = 890.11 d^4 / Cv^2. Crane TP-410 rounds it as Cv = 29.9 d^2 / sqrt(K).
constexpr double metres_per_inch = 0.0254;
constexpr double kv_per_cv = 1.1560992283536566;
constexpr double cv_to_k_coefficient = 1.6e9 * metres_per_inch * metres_per_inch * metres_per_inch *
                                       metres_per_inch * kv_per_cv * kv_per_cv;
// Darby's exponent on the nominal size.
constexpr double darby_size_exponent = 0.3;

// The Crane K of one fitting of the kind on the pass's pipe, whose size is row fitting_size_index
// of the K tables scaled by fitting_k_scale. Inline, so that a sum over the constant table of
// kinds needs no call per kind.
inline double crane_k(const FittingKind& kind, const JobVariables& pass) {
  const int row = pass.fitting_size_index;
  switch (kind.k_source) {
    case KSource::valve_table:
      return tables.valve_k_table[row][kind.k_column] * pass.fitting_k_scale;
    case KSource::fitting_table:
      return tables.fitting_k_table[row][kind.k_column] * pass.fitting_k_scale;
    case KSource::flush_entrance:
      return flush_entrance_k;
    case KSource::other_fitting:
      return pass.other_fitting_k;
    case KSource::elbow_45:
      return elbow_45_diameters * tables.k_row_fully_turbulent_factor[row] * pass.fitting_k_scale;
    case KSource::pipe_exit:
      return pipe_exit_k;
    case KSource::control_valve: {
      if (pass.control_valve_cv <= 0) return 0;
      const double d2 = pass.pipe_inside_diameter_in * pass.pipe_inside_diameter_in;
      return cv_to_k_coefficient * d2 * d2 / (pass.control_valve_cv * pass.control_valve_cv);
    }
  }
  return 0;
}

// Darby's size: the pipe's nominal size, or for a manual pipe of none the K tables' row's.
inline double darby_size_in(const JobVariables& pass) {
  return pass.nominal_pipe_size_in > 0 ? pass.nominal_pipe_size_in : pass.fitting_size_in;
}

// The K of one fitting of the kind under the pass's fittings method, at its Reynolds number.
inline double fitting_k(const FittingKind& kind, const JobVariables& pass) {
  switch (pass.fittings_method) {
    case FittingsMethod::crane:
      break;
    case FittingsMethod::two_k:
      if (kind.hooper)
        return kind.hooper->k1 / pass.reynolds_number +
               kind.hooper->k_infinity * (1 + 1 / pass.pipe_inside_diameter_in);
      break;
    case FittingsMethod::three_k:
      if (kind.darby)
        return kind.darby->k1 / pass.reynolds_number +
               kind.darby->k_i *
                   (1 + kind.darby->k_d / std::pow(darby_size_in(pass), darby_size_exponent));
      break;
  }
  return crane_k(kind, pass);
}

// How many fittings of the kind the pass has.
inline int fitting_count(const FittingKind& kind, const JobVariables& pass) {
  return kind.count == nullptr ? 1 : pass.*kind.count;
}

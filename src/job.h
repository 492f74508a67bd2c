#pragma once
// The job variables: everything one calculation pass reads and writes. All steps exchange data
// only through the one global instance `job`; nothing is cleared between passes, so each screen
// shows the values of the pass before. A test resets all of them with `job = JobVariables{}`.
#include <cstdint>

#include "calculation_methods.h"
#include "fluid_derivation.h"
#include "text.h"

struct JobVariables {
  // Identification (capitals, up to 25 characters).
  Text project_id;
  Text pipeline_id;
  Text fluid_id;

  // Pipe.
  Text nominal_pipe_size_text;  // up to 5 characters
  double nominal_pipe_size_in = 0;
  std::int16_t pipe_schedule = 0;
  // The command line's schedule, an index of the standard tables' schedules (pipe_schedules),
  // which also names those without a number; -1 when a case gives none or one they lack.
  std::int16_t standard_schedule = -1;
  Text absolute_roughness_text;  // up to 8 characters
  double absolute_roughness_ft = 0;
  double straight_length_ft = 0;
  double pipe_outside_diameter_in = 0;
  double pipe_wall_thickness_in = 0;
  double pipe_inside_diameter_in = 0;
  Text lookup_choice;
  Text manual_od_text;
  Text manual_id_text;
  Text manual_wall_text;

  // Fittings: counts of the kinds, the K of the "other" one and a control valve's flow
  // coefficient (US gpm at 1 psi; 0 for none). The last two counts and the Cv only a case file
  // gives.
  std::int16_t gate_valve_count = 0;
  std::int16_t globe_valve_count = 0;
  std::int16_t angle_valve_count = 0;
  std::int16_t ball_valve_count = 0;
  std::int16_t butterfly_valve_count = 0;
  std::int16_t plug_valve_count = 0;
  std::int16_t swing_check_valve_count = 0;
  std::int16_t std_elbow_count = 0;
  std::int16_t long_radius_elbow_count = 0;
  std::int16_t tee_thru_count = 0;
  std::int16_t tee_branch_count = 0;
  std::int16_t close_return_bend_count = 0;
  std::int16_t flush_entrance_count = 0;
  std::int16_t other_fitting_count = 0;
  double other_fitting_k = 0;
  std::int16_t elbow_45_count = 0;
  std::int16_t pipe_exit_count = 0;
  double control_valve_cv = 0;
  // The K of the reducers a segment of a line takes at its own bore; 0 for a single pipe.
  double transition_k = 0;

  // Fluid. Unit choices are one-character texts exactly as typed; 0 means "not given".
  Text fluid_type;  // "1" liquid, "2" gas, "3" steam, or empty
  double inlet_temperature_f = 0;
  double inlet_pressure_psia = 0;
  Text viscosity_text;
  Text specific_gravity_text;
  Text density_text;
  double viscosity = 0;         // in viscosity_units
  Text viscosity_units;         // "1" cP, "2" cSt, "3" SSU, or empty
  double specific_gravity = 0;  // a liquid's relative to water at 62.37 lb/ft3, a gas's to air
  double density_lb_ft3 = 0;
  double flow_rate = 0;  // in flow_units
  Text flow_units;       // "1" GPM, "2" BPH, "3" lb/hr, "4" SCFM, "5" ICFM, or empty

  // The inputs only a case file gives: a gas's compressibility factor, and what extends the
  // friction loss to a pump's duty. The screens' passes leave them as they are here.
  double compressibility_factor = 1;
  double elevation_change_ft = 0;  // outlet minus inlet
  double pump_efficiency = 0;      // a fraction; 0 when not given
  // On the screens a 0 means "not given" and takes the default; a case file's 0 is a value, which
  // these mark for the inputs whose 0 is a real one.
  bool temperature_given = false;
  bool roughness_given = false;
  // The typed marks of the screens' fields whose value the program may supply: set by typing into
  // the field, cleared by Delete and whenever the program supplied the value. A value without its
  // mark is supplied again on every pass. A text field's mark is its text, empty unless typed.
  bool inlet_temperature_typed = false;
  bool inlet_pressure_typed = false;
  bool viscosity_units_typed = false;

  // The methods the pass's steps follow; the defaults are the screens' own.
  FrictionMethod friction_method = FrictionMethod::classic;
  FittingsMethod fittings_method = FittingsMethod::crane;

  // A pump's at the segment's inlet, which a line sets once the segment is computed; 0 without
  // a pump, a vapour pressure or an NPSH required.
  double npsh_available_ft = 0;
  double npsh_required_ft = 0;
  // Derived.
  FluidDerivation fluid_derivation;  // of the last fluid completion
  double kinematic_viscosity_cst = 0;
  double kinematic_viscosity_ft2_s = 0;
  double flow_rate_cfs = 0;
  double mass_flow_lb_min = 0;
  double velocity_fps = 0;
  double reynolds_number = 0;
  double friction_factor = 0;  // Darcy
  // The K tables' row of the pipe's size; beyond the rows' sizes the row of the nearest one, its
  // Crane K scaled by the ratio of the two sizes' fully turbulent factors (1 within them).
  std::int16_t fitting_size_index = 0;
  double fitting_size_in = 0;  // the nominal size the K values are for
  double fitting_k_scale = 1;
  double total_equivalent_length_ft = 0;
  double friction_head_ft = 0;
  double pressure_loss_psi = 0;
  double hydraulic_horsepower = 0;
  // The nominal size the results show is a manual pipe's outside diameter, rounded.
  bool nominal_size_is_outside_diameter = false;

  // Display.
  Text screen_title;
};

extern JobVariables job;

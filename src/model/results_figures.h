#pragma once
// The figures every output of a pass shows beside the job variables: derived from them, never
// stored back. The results screen, the checks, the result guard and the case outputs all take them
// from here.
#include "job.h"

struct ResultsFigures {
  double fittings_equivalent_length_ft = 0;
  double friction_head_per_100_ft = 0;
  double pressure_loss_per_100_ft_psi = 0;
  double static_head_ft = 0;  // the elevation change, outlet minus inlet
  double total_head_ft = 0;   // friction head plus static head
  double total_pressure_change_psi = 0;
  double total_hydraulic_horsepower = 0;
  double brake_horsepower = 0;        // 0 on a line that needs no pump
  bool has_brake_horsepower = false;  // only with a pump efficiency

  // The outlet. A gas or steam line follows isothermal flow; it is choked when no outlet pressure
  // passes the flow, and then has no outlet figures. A liquid line has an outlet pressure only when
  // its inlet pressure is stated.
  bool is_compressible = false;  // gas or steam
  bool flow_is_choked = false;
  bool has_outlet_pressure = false;
  double outlet_pressure_psia = 0;             // friction and elevation
  double isothermal_outlet_pressure_psia = 0;  // friction only; gas and steam
  bool has_outlet_velocity = false;
  double outlet_velocity_fps = 0;
  double outlet_density_lb_ft3 = 0;
};

// From the job variables as the pass left them after the losses; changes none of them.
ResultsFigures results_figures(const JobVariables& pass);
// An inlet pressure is stated when it was typed (a case's cell that is not empty, a screen field
// with its typed mark), 14.7 psia too; the completion's default says nothing about the line.
bool inlet_pressure_is_stated(const JobVariables& pass);

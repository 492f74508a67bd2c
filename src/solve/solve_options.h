#pragma once
// What a solve is asked for: the quantity it finds and the outlet pressure it is found for.
#include "line/line_options.h"

enum class SolveFor {
  flow,            // the flow at which the outlet falls to the target, from the row's inlet
  inlet_pressure,  // the inlet pressure at which the outlet is the target, at the row's flow
};

struct SolveOptions {
  LineOptions line;
  SolveFor quantity = SolveFor::flow;
  double outlet_pressure_psia = 0;  // the target, in psia whatever the units of the columns
};

// The answers are found to this part of themselves.
inline constexpr double solved_relative_precision = 1e-9;
// The highest inlet pressure a solve tries.
inline constexpr double highest_inlet_pressure_psia = 10000;

#pragma once
// The options of `kalvor solve` and its help.
#include "solve/solve_options.h"

namespace CLI {
class App;
}  // namespace CLI

// --for, --outlet-pressure (as given, in the units of the run) and the line's options.
void add_solve_options(CLI::App& solve, SolveOptions& options, double& outlet_pressure);
// The target in psia from the value given in the run's units.
void take_solve_target(SolveOptions& options, double outlet_pressure);
void show_solve_help_in(CLI::App& solve, UnitSystem system);

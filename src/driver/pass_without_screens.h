#pragma once
// A whole calculation pass without its screens: the job variables hold what the screens would have
// stored when their fields were left, and the pass runs the same rules in the same order as the
// screens' steps, each refusal ending it with the message its window would show.
#include "model/results_guard.h"
#include "model/si_units.h"
#include "text.h"

enum class PipeSource {
  table,   // looked up by nominal size and schedule
  manual,  // two of the manual texts, as after the answer M to the failure dialog
};

// Returns the refusal reason, which names a pipe the table lacks in the sizes of the unit
// system; empty when the results stand in the job variables, the nominal size as the results
// show it. Results, when given, then hold the figures and checks the guard worked out, so that
// an output need not work them out again.
Text run_pass_without_screens(PipeSource pipe, UnitSystem system = UnitSystem::us,
                              PassResults* results = nullptr);
// The same for the job variables as a pass that defined their fluid left them, with the piping's
// inputs changed: the fluid's definition depends on none of them, so the fluid stays as defined,
// and every variable a pipe changes is worked out again.
Text run_pass_with_fluid_defined(PipeSource pipe, UnitSystem system = UnitSystem::us,
                                 PassResults* results = nullptr);

// The piping of a pass alone, as the pass defines it first: the pipe and its inside diameter
// stand in the job variables when the reason is empty. A line knows its reducers by them before
// any of its segments is computed.
Text define_piping_without_screens(PipeSource pipe, UnitSystem system = UnitSystem::us);

// The rest of a pass after define_piping_without_screens: the fluid, then the results. A line
// defines each segment's pipe once and computes it at every inlet state the march gives it.
Text run_pass_with_piping_defined(PassResults* results = nullptr);

// The pipe of a case whose cells stand in the job variables: manual when any of the manual
// dimensions is given, else from the table; also from the table when the nominal size and
// schedule name a table row whose dimensions are the three given, as in an output fed back.
PipeSource pipe_source_of_case();

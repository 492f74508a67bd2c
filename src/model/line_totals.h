#pragma once
// The figures of a whole line of segments, gathered as its segments are computed in flow order.
#include <limits>

#include "job.h"
#include "model/checks.h"
#include "model/results_guard.h"

struct LineTotals {
  int segments = 0;  // computed
  double length_ft = 0;
  double equivalent_length_ft = 0;
  double elevation_change_ft = 0;
  double inlet_pressure_psia = 0;                                          // the first segment's
  double outlet_pressure_psia = std::numeric_limits<double>::quiet_NaN();  // the last's
  // The worst check level of the segments and the first segment that has it.
  CheckLevel worst = CheckLevel::none;
  int worst_segment = 0;  // 1-based; 0 while none is computed
};

// Adds a computed segment, the pass and its results; the next segment's inlet is this one's
// outlet, NaN when it has none (a choked gas).
void add_segment(LineTotals& totals, const JobVariables& pass, const PassResults& results);

// The line's total pressure change: its inlet less its outlet, for every fluid. For a liquid it
// is the sum of the segments' own; for a gas the segments' real losses, not the incompressible
// figure of each.
inline double total_pressure_change_psi(const LineTotals& totals) {
  return totals.inlet_pressure_psia - totals.outlet_pressure_psia;
}

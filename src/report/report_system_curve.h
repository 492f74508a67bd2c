#pragma once
// The system curve of a case: what its line needs at flows from none to one and a half times the
// case's own, for a liquid the total head, for gas and steam the outlet pressure. Each point is
// the case computed as the batch row of its cells with the flow cell changed, so that its figure
// is the one batch writes for that row.
#include <array>

#include "cases/output_columns.h"
#include "driver/pass_without_screens.h"
#include "job.h"

constexpr int system_curve_points = 31;  // every 5 % of the case's flow, from 0 to 150 %
constexpr int design_point = 20;         // 100 %

struct SystemCurve {
  bool compressible = false;  // outlet pressure [psia] rather than total head [ft]
  std::array<double, system_curve_points> flows{};  // in the case's flow units
  // At zero flow the static head, or the inlet pressure; at a point computed, its figure.
  std::array<double, system_curve_points> values{};
  // False for a point refused, and for a choked one and those after it.
  std::array<bool, system_curve_points> has_value{};
  bool chokes = false;
  double choke_flow = 0;  // where the flow starts to choke, to a 4096th of a step
};

// case_cells: the job variables as the case's cells left them, before its pass; design: that
// pass's outcome, read before the job variables change. Leaves them as the last point's pass
// left them.
SystemCurve system_curve(const JobVariables& case_cells, const PassOutcome& design);

#pragma once
// The flow or the inlet pressure of a planned line at which its outlet meets a target: at or
// above it, the line delivering every segment. The outlet falls as the flow rises and rises with
// the inlet pressure; a choked or refused line does not meet it.
#include "line/line_march.h"
#include "solve/solve_options.h"

struct LineSolution {
  bool found = false;
  LineStart start;   // the first segment's inputs at the answer
  double value = 0;  // the flow in the row's flow units as the job takes them, or psia
  Text refusal;      // why there is none
  // The row as it is was refused, and with it the search: its own rows tell why.
  bool row_refused = false;
};

LineSolution solve_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                        const SolveOptions& options);

#pragma once
// A line at its pump's operating point: the flow at which its outlet, the pumps' heads added at
// that flow, equals its destination pressure.
#include "line/line_march.h"

struct OperatingLine {
  Text refusal;  // why the line has no operating point; empty when it has one
  LineStart start;
  int evaluations = 0;  // of the line
};

OperatingLine operating_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                             const LineOptions& options);

// Where a planned line runs: at its operating point when the options ask for it, else at its
// rows' flow; the refusal of its plan, of a line too long to be held whole (overflowed), or of
// its operating point.
OperatingLine line_start(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                         const LineOptions& options, bool overflowed);

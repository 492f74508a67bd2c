#pragma once
// A line of segments computed in flow order: each segment's inlet is the outlet of the one
// before, every segment carries the first one's mass flow, a gas keeps its temperature and its Z
// (so its density goes with the pressure), steam takes the tables at each segment's inlet, and a
// choked segment ends the line.
#include <array>
#include <optional>
#include <span>

#include "cases/case_file.h"
#include "driver/pass_without_screens.h"
#include "line/line_options.h"
#include "line/stored_line.h"
#include "model/line_totals.h"

// The line checked before its march: every segment's cells taken and its pipe defined, kept in
// the line, and the reducers' K each segment takes at its bore.
struct LinePlan {
  Text refusal;  // the first reason a segment is refused; empty when the line can be computed
  int count = 0;
  std::array<double, most_segments> transition_k{};
  CaseUnits units;  // of the first segment's row, which every row of the line is written in
};
// Keeps each segment's taken cells in the line.
LinePlan plan_line(StoredLine& line, const CaseHeader& header, const LineOptions& options);

// What a solve changes of the first segment's inputs; none keeps its row's.
struct LineStart {
  std::optional<double> flow_rate;  // in the row's flow units as the job takes them
  std::optional<double> mass_flow_lb_hr;
  std::optional<double> inlet_pressure_psia;
};

// One segment as the march leaves it: computed, its pass in the job variables, or refused.
struct SegmentAnswer {
  int number;          // 1-based
  const CaseRow& row;  // its cells as given
  double distance_ft = 0;
  double inlet_pressure_psia = 0;
  double density_lb_ft3 = 0;
  double transition_k = 0;
  const PassResults* results = nullptr;  // null when refused
  std::string_view refusal;
  const LineTotals& totals;  // with this segment added, when computed
};

class SegmentSink {
 public:
  virtual void segment(const SegmentAnswer& answer) = 0;

 protected:
  ~SegmentSink() = default;
};

enum class LineEnd {
  delivered,  // every segment computed, the outlet a pressure above 0
  choked,
  pressure_lost,  // a segment's outlet is at or below 0 psia
  refused,
};

struct LineMarch {
  LineEnd end = LineEnd::refused;
  int last_segment = 0;  // 1-based, the last computed
  LineTotals totals;
  double first_flow_rate = 0;  // the first segment's, as its pass took it
  double first_mass_flow_lb_hr = 0;
};

// Every segment of a planned line goes to the sink, when there is one, with those after a
// choked or refused segment refused as not reached.
LineMarch march_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                     const LineOptions& options, const LineStart& start, SegmentSink* sink);

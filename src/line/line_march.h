#pragma once
// A line of segments computed in flow order: each segment's inlet is the outlet of the one
// before, every segment carries the first one's mass flow, a gas keeps its temperature and its Z
// (so its density goes with the pressure), steam takes the tables at each segment's inlet, and a
// choked segment ends the line.
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cases/case_file.h"
#include "driver/pass_without_screens.h"
#include "line/line_options.h"
#include "line/pump_cells.h"
#include "line/stored_line.h"
#include "model/line_totals.h"

// The line checked before its march: every segment's cells taken and its pipe defined, kept in
// the line, and the reducers' K each segment takes at its bore.
struct LinePlan {
  Text refusal;  // the first reason a segment is refused; empty when the line can be computed
  int count = 0;
  std::array<double, most_segments> transition_k{};
  // The K of the reducer into each segment that the segment takes: a contraction's.
  std::array<double, most_segments> transition_in_k{};
  std::array<SegmentPump, most_segments> pumps{};
  std::optional<double> destination_psia;  // the first segment's
  CaseUnits units;  // of the first segment's row, which every row of the line is written in
};
// Keeps each segment's taken cells in the line.
LinePlan plan_line(StoredLine& line, const CaseHeader& header, const LineOptions& options);

// What a solve changes of the first segment's inputs; none keeps its row's.
struct LineStart {
  std::optional<double> flow_rate;  // in the row's flow units as the job takes them
  std::optional<double> mass_flow_lb_hr;
  std::optional<double> inlet_pressure_psia;
  bool operating_point = false;  // the flow is the pump's operating point
};

// One segment as the march leaves it: computed, its pass in the job variables, or refused.
struct SegmentAnswer {
  int number = 0;      // 1-based
  const CaseRow& row;  // its cells as given
  double distance_ft = 0;
  double inlet_pressure_psia = 0;
  double density_lb_ft3 = 0;
  double transition_k = 0;
  // The pump's at the segment's inlet; NaN without one, or without a vapour pressure or NPSHr.
  double pump_head_ft = std::numeric_limits<double>::quiet_NaN();
  double npsh_available_ft = std::numeric_limits<double>::quiet_NaN();
  double npsh_margin_ratio = std::numeric_limits<double>::quiet_NaN();
  double vapour_pressure_psia = std::numeric_limits<double>::quiet_NaN();  // NPSHa's
  const PassResults* results = nullptr;                                    // null when refused
  std::string_view refusal{};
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
  double first_density_lb_ft3 = 0;
  double pump_head_ft = 0;  // the pumps' heads added along the line
  // Where an operating point was found, in the row's flow units as the job takes them; NaN
  // otherwise.
  double operating_flow = std::numeric_limits<double>::quiet_NaN();
};

// Whether a planned line has a pump, and the heads of its pumps at no flow; the smallest last
// flow of their curves, in the job's flow units.
struct LinePumps {
  int count = 0;
  double shutoff_head_ft = 0;
  double last_flow = 0;
};
LinePumps pumps_of(const LinePlan& plan);

// Why a line's total has no figures: the line's refusal, else its refused segment's number
// ("SEGMENT 2 IS REFUSED"); empty for a line that was not stopped.
std::string stopped_line_text(const LineMarch& march, std::string_view refusal);

// Every segment of a planned line goes to the sink, when there is one, with those after a
// choked or refused segment refused as not reached.
LineMarch march_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                     const LineOptions& options, const LineStart& start, SegmentSink* sink);

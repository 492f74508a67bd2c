#pragma once
// The system curve of a line with a pump, with the pumps' heads over it: the head the line needs
// against flow, its lift, the pressure it gains to its delivery as head and its segments' friction
// and fittings heads, each point the line marched at that flow as `kalvor line` marches it.
#include <array>
#include <limits>

#include "line/line_march.h"

inline constexpr int line_curve_points = 41;  // every 2.5 % of the pumps' last flow
// The pumps' curve as drawn: the even points, and a single pump's own.
inline constexpr int most_pump_chart_points = line_curve_points + most_pump_points;

struct LineSystemCurve {
  bool drawn = false;  // a line with a pump, marched at its flow
  // The pressure the line delivers to: its destination's, else its outlet at its flow (psia).
  bool to_destination = false;
  double delivery_psia = 0;
  double last_flow = 0;  // the pumps' smallest last flow; the flows in the job's flow units
  double shutoff_head_ft = 0;
  std::array<double, line_curve_points> flows{};
  // NaN where the line marched at the flow is not delivered.
  std::array<double, line_curve_points> system_heads_ft{};
  int pump_point_count = 0;
  std::array<PumpPoint, most_pump_chart_points> pump_points{};  // by rising flow
  const SegmentPump* single_pump = nullptr;  // into the plan: its one pump; null with several
  double line_flow = 0;                      // the flow the line runs at, and the pumps' head there
  double line_head_ft = 0;
  // Where the curves cross; NaN with no crossing, operating_refusal saying why.
  double operating_flow = std::numeric_limits<double>::quiet_NaN();
  double operating_head_ft = std::numeric_limits<double>::quiet_NaN();         // the pumps'
  double operating_system_head_ft = std::numeric_limits<double>::quiet_NaN();  // the line's
  Text operating_refusal;
};

// The pumps' heads added, at a flow up to their last.
double pumps_head_ft(const LinePlan& plan, double flow);

// The curve of a planned line run from its start; not drawn without a pump, or when the line
// does not deliver at its own flow.
LineSystemCurve line_system_curve(const StoredLine& line, const CaseHeader& header,
                                  const LinePlan& plan, const LineOptions& options,
                                  const LineStart& start);

/*
 * Finds the flow at which a planned line's outlet reaches its destination pressure, by marching
 * the whole line at trial flows. A line without a pump or a destination is refused before any
 * march. One march at the pumps' last flow then gives the density for the no-flow head test, and
 * the search asks of each trial flow only whether the destination is met. line_start runs this for
 * a plan that is not already refused.
 */
#include "line/line_operating_point.h"

#include "line/line_gathering.h"
#include "model/npsh.h"
#include "model/operating_point.h"
#include "model/quantities.h"
#include "screens/check_line_text.h"

namespace {

Text needs_text(std::string_view what) {
  Text text("--operating-point NEEDS ");
  text += what;
  return text;
}

// "THE PUMP CANNOT REACH {p} PSIA: SHUTOFF HEAD {h} FT IS BELOW THE {s} FT THE LINE NEEDS AT NO
// FLOW".
Text unreachable_text(double destination_psia, double shutoff_ft, double needed_ft,
                      UnitSystem system) {
  Text text("THE PUMP CANNOT REACH ");
  text += message_figure(Quantity::absolute_pressure, destination_psia, system).view();
  text += ": SHUTOFF HEAD ";
  text += message_figure(Quantity::length, shutoff_ft, system).view();
  text += " IS BELOW THE ";
  text += message_figure(Quantity::length, needed_ft, system).view();
  text += " THE LINE NEEDS AT NO FLOW";
  return text;
}

// Signed changes cancel: 50 ft up and 20 ft down give a lift of 30 ft.
double lift_ft(const StoredLine& line, int count) {
  double lift = 0;
  for (int i = 0; i < count; ++i) lift += line.taken(i).elevation_change_ft;
  return lift;
}

}  // namespace

OperatingLine operating_line(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                             const LineOptions& options) {
  OperatingLine answer;
  const LinePumps pumps = pumps_of(plan);
  if (pumps.count == 0) {
    answer.refusal = needs_text("A pump_curve");
    return answer;
  }
  if (!plan.destination_psia) {
    answer.refusal = needs_text(name_in(LineColumn::destination_pressure, options.units));
    answer.refusal += " ON SEGMENT 1";
    return answer;
  }
  const double destination = *plan.destination_psia;
  const auto march_at = [&](double flow) {
    // Only the flow is overridden, so the first segment's other inputs stay its row's, and the
    // null sink keeps trial marches out of the output.
    LineStart start;
    start.flow_rate = flow;
    return march_line(line, header, plan, options, start, nullptr);
  };
  // A march that ends choked, refused or with its pressure lost counts as a miss, whatever outlet
  // figure it leaves.
  const auto meets = [&](double flow) {
    const LineMarch march = march_at(flow);
    return march.end == LineEnd::delivered && march.totals.outlet_pressure_psia >= destination;
  };
  // The line at its curve's last flow tells the liquid's density, which the shutoff needs.
  const LineMarch last = march_at(pumps.last_flow);
  answer.start.flow_rate = pumps.last_flow;
  answer.start.operating_point = true;
  // The negated test also catches NaN. The refusal stays empty, so the caller goes on to run the
  // line at the last flow set above.
  if (!(last.first_density_lb_ft3 > 0)) return answer;  // the line's own refusal
  // The head the line needs at no flow: its lift and the pressure it must gain, in ft.
  const double needed_ft = lift_ft(line, plan.count) +
                           head_of_pressure_ft(destination - line.taken(0).inlet_pressure_psia,
                                               last.first_density_lb_ft3);
  const OperatingPoint point =
      operating_point(pumps.shutoff_head_ft >= needed_ft, pumps.last_flow, meets);
  // The 1 is the march at the last flow, made before the search.
  answer.evaluations = 1 + point.evaluations;
  switch (point.end) {
    case OperatingPointEnd::below_destination:
      answer.refusal =
          unreachable_text(destination, pumps.shutoff_head_ft, needed_ft, options.units);
      break;
    case OperatingPointEnd::beyond_the_curve:
      answer.refusal = "NO OPERATING POINT WITHIN THE PUMP CURVE";
      break;
    case OperatingPointEnd::found:
      answer.start.flow_rate = point.flow;
      break;
  }
  return answer;
}

OperatingLine line_start(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                         const LineOptions& options, bool overflowed) {
  OperatingLine run;
  // Overflow takes precedence over the plan's own refusal. When neither applies and no operating
  // point is asked for, start stays unset and the rows' flow holds.
  run.refusal = overflowed ? overflowed_line_refusal() : plan.refusal;
  if (run.refusal.empty() && options.operating_point)
    run = operating_line(line, header, plan, options);
  return run;
}

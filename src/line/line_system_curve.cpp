#include "line/line_system_curve.h"

#include <algorithm>
#include <cmath>

#include "line/line_operating_point.h"
#include "model/npsh.h"

namespace {

constexpr double no_head = std::numeric_limits<double>::quiet_NaN();

// The line at a flow: H = sum of the pumps' heads + (P_delivery - P_outlet) 144 / rho, ft. A
// liquid's heads do not change with its pressure, so this is its lift, its pressure gain to the
// delivery and its segments' friction and fittings heads at that flow. A line that loses its
// whole pressure at the flow is marched again from an inlet raised by what its last segment
// lacked, which brings that segment's outlet to the former inlet, until every segment is
// computed.
double system_head_ft(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                      const LineOptions& options, double flow, const LineMarch& run,
                      double delivery_psia) {
  const double inlet_psia = run.totals.inlet_pressure_psia;
  LineStart start;
  start.flow_rate = flow;
  double raised_psi = 0;
  LineMarch march;
  for (int tries = 0; tries <= plan.count; ++tries) {
    start.inlet_pressure_psia = inlet_psia + raised_psi;
    march = march_line(line, header, plan, options, start, nullptr);
    if (march.end != LineEnd::pressure_lost || !std::isfinite(march.totals.outlet_pressure_psia))
      break;
    raised_psi += inlet_psia + raised_psi - march.totals.outlet_pressure_psia;
  }
  if (march.end != LineEnd::delivered) return no_head;
  return pumps_head_ft(plan, flow) +
         head_of_pressure_ft(delivery_psia - (march.totals.outlet_pressure_psia - raised_psi),
                             march.first_density_lb_ft3);
}

// The even points and a single pump's own, by rising flow.
void add_pump_points(const LinePlan& plan, LineSystemCurve& curve) {
  int count = 0;
  for (const double flow : curve.flows) curve.pump_points[count++] = {flow, 0};
  if (curve.single_pump != nullptr) {
    const PumpCurve& own = curve.single_pump->curve;
    for (int i = 0; i < own.count; ++i) curve.pump_points[count++] = {own.points[i].flow, 0};
  }
  const auto points = std::span(curve.pump_points).first(static_cast<std::size_t>(count));
  std::sort(points.begin(), points.end(),
            [](const PumpPoint& a, const PumpPoint& b) { return a.flow < b.flow; });
  const auto end =
      std::unique(points.begin(), points.end(),
                  [](const PumpPoint& a, const PumpPoint& b) { return a.flow == b.flow; });
  for (auto point = points.begin(); point != end; ++point)
    point->head_ft = pumps_head_ft(plan, point->flow);
  curve.pump_point_count = static_cast<int>(end - points.begin());
}

// Without a destination the line delivers to its own outlet, so the curves cross at its flow; a
// line run at its operating point has it already.
void find_operating_point(const StoredLine& line, const CaseHeader& header, const LinePlan& plan,
                          const LineOptions& options, const LineStart& start, const LineMarch& run,
                          LineSystemCurve& curve) {
  if (start.operating_point) {
    curve.operating_flow = *start.flow_rate;
  } else if (!curve.to_destination) {
    curve.operating_flow = curve.line_flow;
  } else {
    const OperatingLine operating = operating_line(line, header, plan, options);
    if (!operating.refusal.empty()) {
      curve.operating_refusal = operating.refusal;
      return;
    }
    curve.operating_flow = *operating.start.flow_rate;
  }
  curve.operating_head_ft = pumps_head_ft(plan, curve.operating_flow);
  curve.operating_system_head_ft =
      system_head_ft(line, header, plan, options, curve.operating_flow, run, curve.delivery_psia);
}

}  // namespace

double pumps_head_ft(const LinePlan& plan, double flow) {
  double head = 0;
  for (int i = 0; i < plan.count; ++i)
    if (plan.pumps[i].present) head += pump_head_ft(plan.pumps[i].curve, flow);
  return head;
}

LineSystemCurve line_system_curve(const StoredLine& line, const CaseHeader& header,
                                  const LinePlan& plan, const LineOptions& options,
                                  const LineStart& start) {
  LineSystemCurve curve;
  const LinePumps pumps = pumps_of(plan);
  if (pumps.count == 0) return curve;
  const LineMarch run = march_line(line, header, plan, options, start, nullptr);
  if (run.end != LineEnd::delivered || !(run.first_density_lb_ft3 > 0)) return curve;
  curve.drawn = true;
  curve.to_destination = plan.destination_psia.has_value();
  curve.delivery_psia = plan.destination_psia.value_or(run.totals.outlet_pressure_psia);
  curve.last_flow = pumps.last_flow;
  curve.shutoff_head_ft = pumps.shutoff_head_ft;
  curve.line_flow = run.first_flow_rate;
  curve.line_head_ft = run.pump_head_ft;
  for (int i = 0; i < plan.count && pumps.count == 1; ++i)
    if (plan.pumps[i].present) curve.single_pump = &plan.pumps[i];
  // At no flow the line needs its lift and its pressure gain.
  curve.system_heads_ft[0] =
      run.totals.elevation_change_ft +
      head_of_pressure_ft(curve.delivery_psia - run.totals.inlet_pressure_psia,
                          run.first_density_lb_ft3);
  for (int i = 1; i < line_curve_points; ++i) {
    // The last point at the last flow itself, where the curves end.
    curve.flows[i] = i == line_curve_points - 1 ? pumps.last_flow
                                                : pumps.last_flow * i / (line_curve_points - 1);
    curve.system_heads_ft[i] =
        system_head_ft(line, header, plan, options, curve.flows[i], run, curve.delivery_psia);
  }
  add_pump_points(plan, curve);
  find_operating_point(line, header, plan, options, start, run, curve);
  return curve;
}

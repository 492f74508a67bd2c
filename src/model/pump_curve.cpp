#include "model/pump_curve.h"

#include <cmath>
#include <limits>

namespace {

constexpr double no_head = std::numeric_limits<double>::quiet_NaN();

PumpCurveFault design_point_curve(PumpPoint design, PumpCurve& curve) {
  if (!(design.flow > 0 && design.head_ft > 0)) return PumpCurveFault::not_above_zero;
  // EPANET: A = 4/3 Hd, B = (1/3) Hd / Qd^2, C = 2.
  curve.form = PumpCurveForm::design_point;
  curve.a = 4 * design.head_ft / 3;
  curve.b = design.head_ft / (3 * design.flow * design.flow);
  curve.c = 2;
  return PumpCurveFault::none;
}

PumpCurveFault ordered(std::span<const PumpPoint> points) {
  if (points.front().flow != 0) return PumpCurveFault::first_flow_not_zero;
  if (points.back().head_ft < 0) return PumpCurveFault::not_above_zero;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!(points[i].flow > points[i - 1].flow)) return PumpCurveFault::flow_not_rising;
    if (!(points[i].head_ft < points[i - 1].head_ft)) return PumpCurveFault::head_not_falling;
  }
  return PumpCurveFault::none;
}

// Through (0, h0), (q1, h1), (q2, h2): A = h0, C = ln((h0 - h2) / (h0 - h1)) / ln(q2 / q1),
// B = (h0 - h1) / q1^C. Falling heads and rising flows make both ratios above 1, so C > 0.
void power_curve(std::span<const PumpPoint> points, PumpCurve& curve) {
  const PumpPoint p0 = points[0];
  const PumpPoint p1 = points[1];
  const PumpPoint p2 = points[2];
  curve.form = PumpCurveForm::power;
  curve.a = p0.head_ft;
  curve.c =
      std::log((p0.head_ft - p2.head_ft) / (p0.head_ft - p1.head_ft)) / std::log(p2.flow / p1.flow);
  curve.b = (p0.head_ft - p1.head_ft) / std::pow(p1.flow, curve.c);
}

// H = A - B Q^C gives a head at every flow up to the last only with B and C finite and above
// 0 and B Q^C finite there: flows close enough to round ln(Q2 / Q1) or Qd^2 away do not.
PumpCurveFault representable(const PumpCurve& curve, double last) {
  const bool fits = std::isfinite(curve.b) && curve.b > 0 && std::isfinite(curve.c) &&
                    curve.c > 0 && std::isfinite(curve.b * std::pow(last, curve.c));
  return fits ? PumpCurveFault::none : PumpCurveFault::not_representable;
}

double piecewise_head(const PumpCurve& curve, double flow) {
  for (int i = 1; i < curve.count; ++i) {
    const PumpPoint low = curve.points[i - 1];
    const PumpPoint high = curve.points[i];
    if (flow <= high.flow)
      return low.head_ft +
             (high.head_ft - low.head_ft) * (flow - low.flow) / (high.flow - low.flow);
  }
  return no_head;
}

}  // namespace

PumpCurveFault pump_curve_of(std::span<const PumpPoint> points, PumpCurve& curve) {
  if (points.empty() || points.size() > most_pump_points) return PumpCurveFault::no_points;
  curve.count = static_cast<int>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) curve.points[i] = points[i];
  if (points.size() == 1) {
    const PumpCurveFault fault = design_point_curve(points[0], curve);
    return fault != PumpCurveFault::none ? fault : representable(curve, last_flow(curve));
  }
  const PumpCurveFault fault = ordered(points);
  if (fault != PumpCurveFault::none) return fault;
  if (points.size() != 3) {
    curve.form = PumpCurveForm::piecewise;
    return PumpCurveFault::none;
  }
  power_curve(points, curve);
  return representable(curve, last_flow(curve));
}

double shutoff_head_ft(const PumpCurve& curve) {
  return curve.form == PumpCurveForm::piecewise ? curve.points[0].head_ft : curve.a;
}

double last_flow(const PumpCurve& curve) {
  if (curve.form == PumpCurveForm::design_point) return 2 * curve.points[0].flow;
  return curve.points[curve.count - 1].flow;
}

double pump_head_ft(const PumpCurve& curve, double flow) {
  if (!(flow >= 0 && flow <= last_flow(curve))) return no_head;
  if (curve.form == PumpCurveForm::piecewise) return piecewise_head(curve, flow);
  if (curve.form == PumpCurveForm::design_point) return curve.a - curve.b * flow * flow;
  return curve.a - curve.b * std::pow(flow, curve.c);
}

#pragma once
// A pump's curve, head (ft) against flow (in the case's flow units), in EPANET's forms: one
// design point gives H = Hd (4/3 - (1/3) (Q/Qd)^2), a shutoff head of 4/3 Hd and no head at
// 2 Qd; three points from Q = 0 give H = A - B Q^C through them; two, or four or more, give the
// straight lines between them. No curve is extended beyond its last point.
#include <array>
#include <span>

struct PumpPoint {
  double flow = 0;
  double head_ft = 0;
};

inline constexpr int most_pump_points = 12;

enum class PumpCurveForm { design_point, power, piecewise };

enum class PumpCurveFault {
  none,
  no_points,       // no point, or more than most_pump_points
  not_above_zero,  // a design point's flow or head at or below 0, or a head below 0
  first_flow_not_zero,
  flow_not_rising,
  head_not_falling,
  not_representable,  // a fit's B or C overflows or vanishes in double precision
};

struct PumpCurve {
  PumpCurveForm form = PumpCurveForm::design_point;
  int count = 0;
  std::array<PumpPoint, most_pump_points> points{};
  // H = a - b Q^c of the design point (c = 2) and of three points.
  double a = 0;
  double b = 0;
  double c = 0;
};

// The curve through the points; its fault when they make none.
PumpCurveFault pump_curve_of(std::span<const PumpPoint> points, PumpCurve& curve);

// The head at no flow.
double shutoff_head_ft(const PumpCurve& curve);
// The largest flow the curve reaches: its last point's, 2 Qd for a design point.
double last_flow(const PumpCurve& curve);
// The head at a flow from 0 to the last flow; NaN beyond it.
double pump_head_ft(const PumpCurve& curve, double flow);

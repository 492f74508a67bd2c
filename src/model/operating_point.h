#pragma once
// The flow at which a pump's curve crosses its line's system curve: the outlet pressure, with
// the pump's head added at each flow, falls as the flow rises, and the operating flow is the
// largest at which it still meets the destination's pressure.
#include "model/bracket_bisection.h"

inline constexpr double operating_flow_precision = 1e-12;  // relative

enum class OperatingPointEnd {
  found,
  below_destination,  // the shutoff head cannot lift the line at no flow
  beyond_the_curve,   // the outlet still meets the destination at the curve's last flow
};

struct OperatingPoint {
  OperatingPointEnd end = OperatingPointEnd::found;
  double flow = 0;      // the bracket's end that meets the destination
  int evaluations = 0;  // of the line
};

// shutoff_meets: whether the shutoff head lifts the line at no flow (no line is run at 0).
// meets(q): whether the line's outlet at flow q is at or above the destination.
template <typename Meets>
OperatingPoint operating_point(bool shutoff_meets, double last_flow, Meets meets) {
  OperatingPoint point;
  if (!shutoff_meets) {
    point.end = OperatingPointEnd::below_destination;
    return point;
  }
  const auto counted = [&](double flow) {
    ++point.evaluations;
    return meets(flow);
  };
  if (counted(last_flow)) {
    point.end = OperatingPointEnd::beyond_the_curve;
    point.flow = last_flow;
    return point;
  }
  point.flow = bisect(Bracket{0, last_flow}, counted, operating_flow_precision).meets;
  return point;
}

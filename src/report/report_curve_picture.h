#pragma once
// The picture of a system curve: the figure against the flow, with the static head (or the inlet
// pressure) as a line, the design point and, for a line that chokes, where it chokes.
#include <string_view>

#include "formats/text_out.h"
#include "model/si_units.h"
#include "report/report_system_curve.h"

// How the picture shows the curve's figures: the flow in the case's units, the flow of one unit
// of the job's flow in them, and the head or the pressure in the units of the system.
struct CurveUnits {
  std::string_view flow_units;
  double flow_per_job_flow = 1;
  UnitSystem system = UnitSystem::us;
};

void write_curve_picture(TextOut& out, const SystemCurve& curve, const CurveUnits& units);

#pragma once
// A pump's block on its line's section: its curve's points and form, the operating point, and at
// the line's flow its head, brake horsepower and NPSH with the NPSH checks' verdicts.
#include <limits>

#include "formats/text_out.h"
#include "line/line_march.h"
#include "line/line_system_curve.h"
#include "model/checks.h"
#include "report/report_curve_picture.h"

struct PumpBlock {
  int segment = 0;  // 1-based
  const SegmentPump* pump = nullptr;
  double head_ft = 0;
  double brake_horsepower = std::numeric_limits<double>::quiet_NaN();  // NaN without efficiency
  double npsh_required_ft = std::numeric_limits<double>::quiet_NaN();
  double npsh_available_ft = std::numeric_limits<double>::quiet_NaN();
  double npsh_margin_ratio = std::numeric_limits<double>::quiet_NaN();
  bool judged = false;  // the NPSH checks judged the segment
  CheckLevel below_required = CheckLevel::none;
  CheckLevel margin_below_standard = CheckLevel::none;
};

// From a computed pump segment as the march leaves it, its pass in the job variables.
PumpBlock pump_block_of(const SegmentAnswer& answer, const SegmentPump& pump);

void write_pump_block(TextOut& out, const PumpBlock& block, const LineSystemCurve& curve,
                      const CurveUnits& units);

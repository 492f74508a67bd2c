#pragma once
// The picture of a pumped line: its system curve, the head it needs against flow, with the pumps'
// curve over it up to its last point, the shutoff head, the operating point where they cross and,
// when the line runs elsewhere, the pumps' head at its flow.
#include "formats/text_out.h"
#include "line/line_system_curve.h"
#include "report/report_curve_picture.h"

void write_pump_chart(TextOut& out, const LineSystemCurve& curve, const CurveUnits& units);

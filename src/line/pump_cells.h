#pragma once
// A pump at a segment's inlet, from the segment's pump cells: its curve in the job's flow units
// and ft, its NPSH required and the liquid's vapour pressure; and the line's destination.
#include <optional>

#include "cases/case_file.h"
#include "model/pump_curve.h"
#include "text.h"

enum class VapourPressure { none, number, water };

struct SegmentPump {
  bool present = false;
  PumpCurve curve;
  std::optional<double> npsh_required_ft;
  VapourPressure vapour = VapourPressure::none;
  double vapour_psia = 0;  // a number's
};

// Takes the segment'th row's (0-based) pump cells; returns the refusal of one, empty when all
// were taken. The row's units give the curve's flow unit under SI.
Text take_pump_cells(const CaseRow& row, int segment, const CaseUnits& units, SegmentPump& pump);

// The first segment's destination pressure (psia), when it gives one; a later segment's cell
// is refused.
Text take_destination(const CaseRow& row, int segment, UnitSystem system,
                      std::optional<double>& destination_psia);

// The vapour pressure (psia) a pump's NPSH is judged on at the liquid's temperature; NaN
// without one.
double vapour_pressure_psia(const SegmentPump& pump, double temperature_f);

// The refusal of a pump whose vapour pressure is water's at a temperature where water has none
// (IF97's saturation line runs from 32 F to the critical point); empty otherwise.
Text vapour_pressure_refusal(const SegmentPump& pump, double temperature_f, int segment,
                             UnitSystem system);

// "FLOW {q} IS BEYOND THE PUMP CURVE", q in the row's flow units.
Text beyond_the_curve_refusal(double flow, const CaseUnits& units);

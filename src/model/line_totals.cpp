#include "model/line_totals.h"

#include <limits>

void add_segment(LineTotals& totals, const JobVariables& pass, const PassResults& results) {
  ++totals.segments;
  if (totals.segments == 1) totals.inlet_pressure_psia = pass.inlet_pressure_psia;
  totals.length_ft += pass.straight_length_ft;
  totals.equivalent_length_ft += pass.total_equivalent_length_ft;
  totals.elevation_change_ft += pass.elevation_change_ft;
  totals.outlet_pressure_psia = results.figures.has_outlet_pressure
                                    ? results.figures.outlet_pressure_psia
                                    : std::numeric_limits<double>::quiet_NaN();
  const CheckLevel level = level_of(results.checks.line);
  if (totals.worst_segment == 0 || level > totals.worst) {
    totals.worst = level;
    totals.worst_segment = totals.segments;
  }
}

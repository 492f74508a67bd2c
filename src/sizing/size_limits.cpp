#include "sizing/size_limits.h"

#include "decimal_digits.h"

namespace {

// A figure is judged as it is written, so that a limit equal to a size's own printed figure is met.
bool within(const CellValue& value, double limit) {
  return value.kind == CellValue::Kind::number &&
         (limit == 0 || readable_value(value.number) <= limit);
}

}  // namespace

// The figures as the output columns give them.
bool meets_limits(const PassOutcome& outcome, const SizeOptions& limits) {
  const CheckLine line = outcome.checks.line;
  if (line != CheckLine::none && line != CheckLine::laminar_through_fittings) return false;
  const ResultColumn judged = outcome.figures.is_compressible ? ResultColumn::outlet_velocity_fps
                                                              : ResultColumn::velocity_fps;
  return within(value_of(judged, outcome), limits.max_velocity_fps) &&
         within(value_of(ResultColumn::pressure_loss_per_100_ft_psi, outcome),
                limits.max_loss_per_100_ft_psi);
}

#include "sizing/size_limits.h"

namespace {

bool within(const CellValue& value, double limit) {
  return value.kind == CellValue::Kind::number && (limit == 0 || value.number <= limit);
}

}  // namespace

// The figures as the output columns give them.
bool meets_limits(const PassOutcome& outcome, const SizeOptions& limits) {
  static const OutputColumn& velocity = *result_column_named("velocity_fps");
  static const OutputColumn& outlet_velocity = *result_column_named("outlet_velocity_fps");
  static const OutputColumn& loss = *result_column_named("pressure_loss_per_100_ft_psi");
  const CheckLine line = outcome.checks.line;
  if (line != CheckLine::none && line != CheckLine::laminar_through_fittings) return false;
  const OutputColumn& judged = outcome.figures.is_compressible ? outlet_velocity : velocity;
  return within(judged.value(outcome), limits.max_velocity_fps) &&
         within(loss.value(outcome), limits.max_loss_per_100_ft_psi);
}

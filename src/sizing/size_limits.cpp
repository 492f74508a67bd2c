/*
 * Decides whether a computed size keeps the velocity and loss limits, from the same cell values
 * that the output shows. Both limits are compared in US units; judged_loss_in converts the loss
 * for display only.
 */
#include "sizing/size_limits.h"

#include "decimal_digits.h"

namespace {

// A figure is judged as it is written, so that a limit equal to a size's own printed figure is met.
bool within(const CellValue& value, double limit) {
  // A limit of 0 lets every number pass, but an empty cell fails even then, which is how a choked
  // line is turned down in a run without limits.
  return value.kind == CellValue::Kind::number &&
         (limit == 0 || readable_value(value.number) <= limit);
}

}  // namespace

CellValue judged_loss_per_100_ft(const PassOutcome& outcome) {
  constexpr double per_100_ft = 100;
  const ResultsFigures& figures = outcome.figures;
  if (!figures.is_compressible)
    return value_of(ResultColumn::pressure_loss_per_100_ft_psi, outcome);
  if (figures.flow_is_choked) return {};
  // With 100 psia at the inlet, 98 psia at the isothermal outlet and 400 ft of equivalent length,
  // the loss is 2 / 400 * 100 = 0.5 psi per 100 ft.
  const double loss_psi =
      outcome.pass.inlet_pressure_psia - figures.isothermal_outlet_pressure_psia;
  return {CellValue::Kind::number,
          loss_psi / outcome.pass.total_equivalent_length_ft * per_100_ft,
          {},
          false};
}

CellValue judged_loss_in(const PassOutcome& outcome, UnitSystem system) {
  CellValue value = judged_loss_per_100_ft(outcome);
  // A choked line's empty value has no number to convert and is passed on as it is.
  if (value.kind == CellValue::Kind::number)
    value.number = in_system(Quantity::loss_per_length, value.number, system);
  return value;
}

// The figures as the output columns give them.
bool meets_limits(const PassOutcome& outcome, const SizeOptions& limits) {
  const CheckLine line = outcome.checks.line;
  if (line != CheckLine::none && line != CheckLine::laminar_through_fittings) return false;
  const ResultColumn judged = outcome.figures.is_compressible ? ResultColumn::outlet_velocity_fps
                                                              : ResultColumn::velocity_fps;
  return within(value_of(judged, outcome), limits.max_velocity_fps) &&
         within(judged_loss_per_100_ft(outcome), limits.max_loss_per_100_ft_psi);
}

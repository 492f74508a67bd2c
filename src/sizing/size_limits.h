#pragma once
// Whether a size meets a sizing run's limits.
#include "cases/output_columns.h"
#include "sizing/size_options.h"

// The loss per 100 ft that --max-loss-per-100ft judges, in psi: a liquid's pressure loss per
// 100 ft; for gas and steam the isothermal friction loss (P1 - P2) * 100 / L, P2 the isothermal
// outlet before the lift and L the total equivalent length. Nothing for a choked line.
CellValue judged_loss_per_100_ft(const PassOutcome& outcome);
// The same in the units of a system: kPa per 100 m under SI.
CellValue judged_loss_in(const PassOutcome& outcome, UnitSystem system);

// True when the pass has no line of the checks, or only the caution of laminar flow through
// fittings (which judges their K values, not the size), and keeps the limits given: its velocity,
// for gas and steam the outlet velocity, at most the largest velocity, and its loss per 100 ft at
// most the largest loss, as judged_loss_per_100_ft gives it. A choked line has no outlet velocity
// and meets none.
bool meets_limits(const PassOutcome& outcome, const SizeOptions& limits);

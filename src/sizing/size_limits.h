#pragma once
// Whether a size meets a sizing run's limits.
#include "cases/output_columns.h"
#include "sizing/size_options.h"

// True when the pass has no line of the checks, or only the caution of laminar flow through
// fittings (which judges their K values, not the size), and keeps the limits given: its velocity,
// for gas and steam the outlet velocity, at most the largest velocity, and its loss per 100 ft at
// most the largest loss. A choked line has no outlet velocity and meets none.
bool meets_limits(const PassOutcome& outcome, const SizeOptions& limits);

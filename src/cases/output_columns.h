#pragma once
// The outcome of a computed pass as the case outputs write it, with the check line in the units
// of the row's system, and the columns every row has besides its inputs and results.
#include <string_view>

#include "job.h"
#include "model/result_columns.h"
#include "model/results_guard.h"
#include "model/si_units.h"

PassOutcome outcome_of(const JobVariables& pass, const PassResults& results,
                       UnitSystem system = UnitSystem::us);
// The same, working out the pass's figures and checks.
PassOutcome outcome_of(const JobVariables& pass, UnitSystem system = UnitSystem::us);

// The result column of a header name in a unit system; null when there is none.
const OutputColumn* result_column_named(std::string_view name, UnitSystem system = UnitSystem::us);
// The two columns every row ends with.
constexpr std::string_view status_column = "status";
constexpr std::string_view message_column = "message";
// The column a record's rows start with.
constexpr std::string_view time_column = "time";

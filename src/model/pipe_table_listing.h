#pragma once
// What the standard pipe tables hold, told to someone whose pipe they do not hold.
#include <optional>
#include <string_view>

#include "model/si_units.h"
#include "text.h"

// "NO SCHEDULE 60 FOR 3 IN PIPE: 5, 10, 40, ..." with every schedule the tables have for the
// size, else "NO 3.3 IN PIPE IN THE TABLE: 0.125, 0.25, ..., 48" with every size of the schedule
// (of any schedule, for one the tables lack), or with no size given, that one is required. Under
// SI the sizes are DN: "FOR DN 80 PIPE", "NO DN 750 PIPE IN THE TABLE: DN 6, 8, ..., 1200". The
// schedule indexes pipe_schedules; its name is as the case gave it.
Text unknown_pipe_message(const Text& size_typed, double nominal_size_in,
                          std::string_view schedule_name, std::optional<int> schedule,
                          UnitSystem system = UnitSystem::us);

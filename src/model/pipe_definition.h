#pragma once
// The pipe's dimensions: from the pipe table by nominal size and schedule, or from two of the three
// dimensions given by hand. Each returns a refusal reason, empty when the step succeeded.
#include <optional>
#include <string_view>

#include "text.h"

// The lookup found no table row; the screens then offer the manual definition.
constexpr std::string_view unknown_pipe_reason = "NOT A KNOWN PIPE SIZE & SCHEDULE COMBINATION";
// Fewer than two manual dimensions; the screens then go back to the piping screen silently.
constexpr std::string_view too_few_dimensions_reason =
    "TWO OF THE THREE PIPE DIMENSIONS ARE REQUIRED";

// Refuses a negative roughness and gives an empty schedule 40. The nominal size is forgotten (0)
// when it lies outside the table's range, which the reason then tells.
Text start_pipe_check();
// The table row of the size and schedule gives the dimensions; the roughness and the other
// fitting's K get their table-path defaults.
Text take_pipe_from_table();
// The command line's pipe from the standard tables: the size from 1/8 to 48 in, the schedule an
// index of pipe_schedules, as the case's cell found it (none for one the tables lack), which also
// sets pipe_schedule to its number (0 for a named one). Refuses a negative roughness, as
// start_pipe_check does; a size or schedule the tables lack is the unknown pipe. The defaults
// follow as for the built-in table.
Text take_pipe_from_standard_tables(std::optional<int> schedule);
// From the three manual texts: any two give the third, and the outside diameter always follows
// from the inside diameter and the wall.
Text complete_manual_pipe();
// The results show a manually defined pipe of no nominal size with its outside diameter rounded
// (halves to even) as its size; the next pass starts from it.
void take_outside_diameter_as_nominal_size();

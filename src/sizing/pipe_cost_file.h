#pragma once
// The cost file of an economic sizing: the installed cost per length of each nominal size, in one
// schedule or in every schedule.
#include <string>
#include <string_view>
#include <vector>

#include "sizing/size_options.h"

// Reads a CSV file whose header names nominal_size_in, installed_cost_per_ft and, optionally,
// schedule, or under SI nominal_size_dn and installed_cost_per_m; each row prices one size. The
// usage error of a file that cannot be read or holds a bad row, naming its line; empty when read.
std::string read_pipe_cost_file(const std::string& path, UnitSystem units,
                                std::vector<PipeCost>& costs);

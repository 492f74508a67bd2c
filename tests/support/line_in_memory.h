#pragma once
// A run of lines on a CSV text in memory, as `kalvor line` runs a file.
#include <string>

#include "line/line_options.h"
#include "support/batch_in_memory.h"

BatchOutcome run_line_on(const std::string& csv, const LineOptions& options = {});
// The whole of a test data file.
std::string test_data_file(const std::string& name);

#pragma once
// A sizing run on a CSV text in memory, as `kalvor size` runs a file.
#include <string>

#include "sizing/size_options.h"
#include "support/batch_in_memory.h"

BatchOutcome run_size_on(const std::string& csv, const SizeOptions& options = {});

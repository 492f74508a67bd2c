#pragma once
// A batch run on a CSV text in memory, as `kalvor batch` runs a file.
#include <cstdio>
#include <string>

#include "calculation_methods.h"
#include "cli/command_line.h"

struct BatchOutcome {
  int status;
  std::string out;
  std::string errors;
};

BatchOutcome run_batch_on(const std::string& csv, BatchFormat format = BatchFormat::csv,
                          BatchHeader header = BatchHeader::written,
                          UnitSystem units = UnitSystem::us, CalculationMethods methods = {});
// The whole of a file from its start; the file is closed.
std::string read_and_close(std::FILE* file);

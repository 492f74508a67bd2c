#pragma once
// The options of `kalvor batch` and its help.
#include "calculation_methods.h"
#include "cases/row_format.h"
#include "model/si_units.h"

namespace CLI {
class App;
}  // namespace CLI

struct BatchOptions {
  BatchFormat format = BatchFormat::csv;
  BatchHeader header = BatchHeader::written;
  UnitSystem units = UnitSystem::us;
  CalculationMethods methods = {};
};

void add_batch_options(CLI::App& batch, BatchOptions& options);
// The help's notes, exit statuses and columns, in the units asked for.
void show_batch_help_in(CLI::App& batch, UnitSystem system);

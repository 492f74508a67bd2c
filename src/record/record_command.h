#pragma once
// The program's options for the record of the screens' passes (--record FILE --units).
#include <string>

#include "calculation_methods.h"
#include "model/si_units.h"

namespace CLI {
class App;
}  // namespace CLI

struct RecordOptions {
  std::string file;  // empty: no record
  UnitSystem units = UnitSystem::us;
  CalculationMethods methods = {};  // of the screens' passes, and the commands' default
};

void add_record_options(CLI::App& program, RecordOptions& options);

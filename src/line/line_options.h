#pragma once
// What a run of lines is asked for: its output's form, its units and the methods of its passes.
#include <optional>

#include "calculation_methods.h"
#include "model/si_units.h"

enum class LineFormat { table, csv, jsonl };

struct LineOptions {
  LineFormat format = LineFormat::csv;
  UnitSystem units = UnitSystem::us;  // of the case file's columns and of the output
  // The methods every pass of the run follows; none keeps the job's own.
  std::optional<FrictionMethod> friction;
  std::optional<FittingsMethod> fittings;
  // Run each line at its pump's operating point on its destination pressure.
  bool operating_point = false;
};

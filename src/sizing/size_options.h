#pragma once
// What a sizing run is asked for: its output's form, the schedule of the sizes, the limits a
// size must keep, in US units whatever the units of its columns.
#include <cstdint>

#include "calculation_methods.h"

#include "model/si_units.h"

enum class SizeFormat { table, csv, jsonl };

struct SizeOptions {
  SizeFormat format = SizeFormat::csv;
  std::int16_t schedule = 0;           // 0: a named one, else each case's own schedule, or 40
  double max_velocity_fps = 0;         // 0: no limit
  double max_loss_per_100_ft_psi = 0;  // 0: no limit
  UnitSystem units = UnitSystem::us;   // of the case file's columns and of the output
  CalculationMethods methods = {};     // of the passes, but where a case names its own
  int named_schedule = -1;             // a named schedule's place in pipe_schedules; -1 none
};

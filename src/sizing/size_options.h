#pragma once
// What a sizing run is asked for: its output's form, the schedule of the sizes, the limits a
// size must keep, in US units whatever the units of its columns, and what its economics cost.
#include <cstdint>
#include <string>
#include <vector>

#include "calculation_methods.h"

#include "model/si_units.h"

enum class SizeFormat { table, csv, jsonl };

// One row of a cost file, in its units: the installed cost per ft of a size in inches, or under SI
// per m of a DN; in one schedule or in all.
struct PipeCost {
  double nominal_size = 0;
  std::string schedule;  // as the schedule tried is named ("40"); empty: every schedule of the size
  double cost_per_length = 0;
};

// The prices and the life an economic sizing weighs each size by. The installed cost per ft comes
// from the cost file's rows or, without any, from the power law a * d^b.
struct EconomicOptions {
  bool asked = false;          // --economic
  std::string pipe_cost_file;  // the cost file's path, empty without one
  double energy_price_per_kwh = 0;
  double hours_per_year = 8000;
  double years = 20;
  double interest = 0.08;
  std::vector<PipeCost> pipe_costs;  // read once, before the cases
  double cost_per_length = 0;        // a: per ft of 1 in, or under SI per m of DN 1
  double cost_exponent = 0;          // b
  UnitSystem cost_units = UnitSystem::us;
  double pump_efficiency = 0.75;  // a row's pump_efficiency wins
  double motor_efficiency = 0.95;
};

struct SizeOptions {
  SizeFormat format = SizeFormat::csv;
  std::int16_t schedule = 0;           // 0: a named one, else each case's own schedule, or 40
  double max_velocity_fps = 0;         // 0: no limit
  double max_loss_per_100_ft_psi = 0;  // 0: no limit
  UnitSystem units = UnitSystem::us;   // of the case file's columns and of the output
  CalculationMethods methods = {};     // of the passes, but where a case names its own
  EconomicOptions economics = {};
  int named_schedule = -1;  // a named schedule's place in pipe_schedules; -1 none
};

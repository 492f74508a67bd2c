#pragma once
// Every physical quantity the outputs show, described once: its unit in each system, the words a
// unit's text carries, its exact conversion and its display precision. The output columns, the
// size table, the check line, the report's labels and axes and the help texts all read it.
#include <string>
#include <string_view>

#include "model/si_units.h"

enum class Quantity {
  none,  // a count, a ratio or a word
  kinematic_viscosity,
  volume_flow,
  mass_flow,
  velocity,
  length,
  head_per_length,
  pressure_change,
  loss_per_length,
  power,
  absolute_pressure,
  nominal_size,
  diameter,
  roughness,
  temperature,
  density,
  count_,  // the number of quantities, none with them
};

// How a case file's input column reads under SI: its name, and for a column of no quantity its
// words; its default as the column list states it. In the default, '@' stands for the SI value of
// default_us with its unit and the US value beside it, "101.35 kPa (14.7 psia)", and '#' for the
// SI value alone. An empty name: the column is the same in both systems.
struct SiForm {
  std::string_view name;
  std::string_view unit;
  std::string_view default_text;
  Quantity default_quantity = Quantity::none;
  double default_us = 0;
};

// A unit in one system: "psi", "kPa per 100 m", "kPa, absolute".
struct UnitWords {
  std::string_view symbol;         // as the size table and a chart's axis show it: "psi"
  std::string_view per;            // the length a figure is per: " per 100 ft"
  std::string_view qualifier;      // what the symbol does not say: ", absolute"
  std::string_view sign;           // as a default's text writes it, when not the symbol: "°C"
  int decimals;                    // as the size table shows a figure
  std::string_view capitals = {};  // as a check line writes it, when not the symbol in capitals
};

struct QuantityUnits {
  UnitWords us;
  UnitWords si;
  SiConversion conversion;
  int default_decimals;  // a default's SI value, rounded, in the column lists
};

const QuantityUnits& units_of(Quantity quantity);
const UnitWords& words_in(Quantity quantity, UnitSystem system);
// The unit as a column list states it: symbol, per length and qualifier, "kPa, absolute".
std::string unit_text(Quantity quantity, UnitSystem system);
// The unit in capitals, as the check line writes it: "PSIA", "M/S", "F".
std::string unit_in_capitals(Quantity quantity, UnitSystem system);
double in_system(Quantity quantity, double us_value, UnitSystem system);
// A default stated under SI, its US value beside it: "101.35 kPa (14.7 psia)". The SI value is
// rounded to the quantity's default decimals, without trailing zeros.
std::string si_default_text(Quantity quantity, double us_value);
// A US value with its unit, as a text states it: "15 ft/s", "60 °F".
std::string us_value_text(Quantity quantity, double us_value);
// A value stated in a system: under US the US value with its unit, under SI si_default_text.
std::string stated_in(Quantity quantity, double us_value, UnitSystem system);
// The SI value alone, rounded as in si_default_text: "999.07".
std::string si_default_digits(Quantity quantity, double us_value);
// The SI form's default with its '@' and '#' written out.
std::string si_default_of(const SiForm& si);

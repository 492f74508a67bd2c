#pragma once
// Where each property of the fluid came from, as the fluid completion decided it; the screens and
// the report's marks read it instead of working it out again.
#include <cstdint>

enum class PropertySource : std::uint8_t {
  not_given,                // left without a value: the refusals name what that means
  typed,                    // typed on the screen, or given by a case's cell
  default_value,            // the default for one not given
  other_of_sg_and_density,  // a liquid's specific gravity from its density, or the reverse
  steam_tables,             // at the inlet state; a temperature: the saturation temperature
  gas_law,                  // a gas's density from its specific gravity
};

// Steam's state in the steam tables, which the checks hold typed values against.
struct SteamTableState {
  bool in_range = false;  // steam at a state the tables hold; else the rest mean nothing
  double density_lb_ft3 = 0;
  double viscosity_cp = 0;
  // A temperature typed below saturation, which the completion took as saturated vapour at
  // saturation_temperature_f (with a density and a viscosity typed it takes nothing).
  bool typed_below_saturation = false;
  double typed_temperature_f = 0;
  double saturation_temperature_f = 0;
};

struct FluidDerivation {
  PropertySource temperature = PropertySource::not_given;
  PropertySource pressure = PropertySource::not_given;
  PropertySource viscosity = PropertySource::not_given;
  PropertySource viscosity_units = PropertySource::not_given;
  PropertySource specific_gravity = PropertySource::not_given;
  PropertySource density = PropertySource::not_given;
  SteamTableState steam;
};

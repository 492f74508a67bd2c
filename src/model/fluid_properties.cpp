#include "model/fluid_properties.h"

#include <optional>
#include <string_view>

#include "job.h"
#include "model/defaults.h"
#include "model/gas_density.h"
#include "model/reference_conditions.h"
#include "model/steam_tables.h"
#include "model/unit_choices.h"

namespace {

using Source = PropertySource;

// Half the check line's last decimal of a temperature: a steam temperature nearer its
// saturation temperature would show as that temperature.
constexpr double shown_temperature_step_f = 0.05;

bool temperature_given() {
  return job.inlet_temperature_f != 0 || job.temperature_given;
}

Source given_or_not(bool given) {
  return given ? Source::typed : Source::not_given;
}

// What was given before any completion.
FluidDerivation as_given() {
  return {.temperature = given_or_not(temperature_given()),
          .pressure = given_or_not(job.inlet_pressure_psia > 0),
          .viscosity = given_or_not(job.viscosity != 0),
          .viscosity_units = given_or_not(!job.viscosity_units.empty()),
          .specific_gravity = given_or_not(job.specific_gravity != 0),
          .density = given_or_not(job.density_lb_ft3 != 0),
          .steam = {}};
}

// Units given that are those supplied stay as given.
void supply_viscosity(double viscosity, std::string_view units, Source source,
                      FluidDerivation& from) {
  if (job.viscosity_units != units) from.viscosity_units = source;
  job.viscosity = viscosity;
  job.viscosity_units = units;
  from.viscosity = source;
}

// Either of specific gravity and density gives the other; with neither the liquid is water.
void complete_liquid(FluidDerivation& from) {
  if (job.viscosity == 0)
    supply_viscosity(default_liquid_viscosity_cst, viscosity_in_centistokes, Source::default_value,
                     from);
  if (job.specific_gravity == 0 && job.density_lb_ft3 == 0) {
    job.specific_gravity = default_liquid_specific_gravity;
    job.density_lb_ft3 = water_density_lb_ft3 * default_liquid_specific_gravity;
    from.specific_gravity = Source::default_value;
    from.density = Source::default_value;
    return;
  }
  if (job.specific_gravity == 0) {
    job.specific_gravity = job.density_lb_ft3 / water_density_lb_ft3;
    from.specific_gravity = Source::other_of_sg_and_density;
  }
  if (job.density_lb_ft3 == 0) {
    job.density_lb_ft3 = water_density_lb_ft3 * job.specific_gravity;
    from.density = Source::other_of_sg_and_density;
  }
}

// A gas's specific gravity is relative to air; with it the density follows from the gas law.
void complete_gas(FluidDerivation& from) {
  if (job.viscosity == 0)
    supply_viscosity(default_gas_viscosity_cp, viscosity_in_centipoise, Source::default_value,
                     from);
  if (job.density_lb_ft3 == 0 && job.specific_gravity > 0) {
    job.density_lb_ft3 = gas_density_lb_ft3(job.specific_gravity, job.inlet_pressure_psia,
                                            job.inlet_temperature_f, job.compressibility_factor);
    from.density = Source::gas_law;
  }
}

// What is not given comes from the steam tables at the inlet state; a temperature not given or at
// or below saturation is then the saturation temperature. A state outside the tables leaves the
// missing properties 0, which the refusals name. The tables' values at the state stay in the
// derivation, for the checks of typed ones.
void complete_steam(FluidDerivation& from) {
  const std::optional<double> temperature_f =
      temperature_given() ? std::optional<double>(job.inlet_temperature_f) : std::nullopt;
  const SteamProperties steam = steam_properties(job.inlet_pressure_psia, temperature_f);
  if (!steam.in_range) return;
  from.steam.in_range = true;
  from.steam.density_lb_ft3 = steam.density_lb_ft3;
  from.steam.viscosity_cp = steam.viscosity_cp;
  if (job.density_lb_ft3 != 0 && job.viscosity != 0) return;
  if (steam.saturated && temperature_f != steam.temperature_f) {
    from.temperature = Source::steam_tables;
    // A saturation temperature written to 15 digits and read back is no temperature below it.
    from.steam.typed_below_saturation =
        temperature_f && *temperature_f < steam.temperature_f - shown_temperature_step_f;
    from.steam.typed_temperature_f = temperature_f.value_or(0);
    from.steam.saturation_temperature_f = steam.temperature_f;
  }
  job.inlet_temperature_f = steam.temperature_f;
  if (job.density_lb_ft3 == 0) {
    job.density_lb_ft3 = steam.density_lb_ft3;
    from.density = Source::steam_tables;
  }
  if (job.viscosity == 0)
    supply_viscosity(steam.viscosity_cp, viscosity_in_centipoise, Source::steam_tables, from);
}

}  // namespace

FluidDerivation complete_fluid_properties() {
  FluidDerivation from = as_given();
  if (job.inlet_pressure_psia <= 0) {
    job.inlet_pressure_psia = default_pressure_psia;
    from.pressure = Source::default_value;
  }
  if (job.fluid_type == steam_fluid) complete_steam(from);
  if (!temperature_given()) {
    job.inlet_temperature_f = default_temperature_f;
    from.temperature = Source::default_value;
  }
  if (job.fluid_type == liquid_fluid) complete_liquid(from);
  if (job.fluid_type == gas_fluid) complete_gas(from);
  return from;
}

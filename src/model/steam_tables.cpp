#include "model/steam_tables.h"

#include <cmath>
#include <limits>

#include "model/if97_region_2.h"
#include "model/if97_region_4.h"
#include "model/steam_viscosity.h"

namespace {

constexpr double mpa_per_psia = 0.00689475729;
constexpr double kg_m3_per_lb_ft3 = 16.018463373960138;
// T[K] = (T[F] - 32) / 1.8 + 273.15.
constexpr double fahrenheit_per_kelvin = 1.8;
constexpr double fahrenheit_at_0_c = 32;
constexpr double kelvin_at_0_c = 273.15;
// Saturated vapour is in region 2 up to this temperature, above it in region 3.
constexpr double highest_saturated_vapour_k = 623.15;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr SteamProperties outside_the_range{false, nan, nan, nan, false};

double kelvin_from_fahrenheit(double temperature_f) {
  return (temperature_f - fahrenheit_at_0_c) / fahrenheit_per_kelvin + kelvin_at_0_c;
}

double fahrenheit_from_kelvin(double temperature_k) {
  return (temperature_k - kelvin_at_0_c) * fahrenheit_per_kelvin + fahrenheit_at_0_c;
}

// The saturation temperature (K), where the pressure lies on the saturation line.
std::optional<double> saturation_temperature_k(double pressure_mpa) {
  if (pressure_mpa < if97_region_4_lowest_pressure_mpa) return std::nullopt;
  if (pressure_mpa > if97_region_4_highest_pressure_mpa) return std::nullopt;
  return if97_saturation_temperature_k(pressure_mpa);
}

SteamProperties region_2_state(double pressure_mpa, double temperature_k, bool saturated) {
  const double density_kg_m3 = if97_region_2_density_kg_m3(pressure_mpa, temperature_k);
  return {true, fahrenheit_from_kelvin(temperature_k), density_kg_m3 / kg_m3_per_lb_ft3,
          steam_viscosity_cp(density_kg_m3, temperature_k), saturated};
}

}  // namespace

SteamProperties steam_properties(double pressure_psia, std::optional<double> temperature_f) {
  if (!std::isfinite(pressure_psia) || pressure_psia <= 0) return outside_the_range;
  if (temperature_f && !std::isfinite(*temperature_f)) return outside_the_range;
  const double pressure_mpa = pressure_psia * mpa_per_psia;
  const std::optional<double> saturation_k = saturation_temperature_k(pressure_mpa);
  const std::optional<double> given_k =
      temperature_f ? std::optional(kelvin_from_fahrenheit(*temperature_f)) : std::nullopt;
  const bool saturated = saturation_k && (!given_k || *given_k <= *saturation_k);
  if (saturated) {
    if (*saturation_k > highest_saturated_vapour_k) return outside_the_range;
    return region_2_state(pressure_mpa, *saturation_k, true);
  }
  if (!given_k || !if97_region_2_holds(pressure_mpa, *given_k)) return outside_the_range;
  return region_2_state(pressure_mpa, *given_k, false);
}

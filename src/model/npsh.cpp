#include "model/npsh.h"

#include <limits>

#include "model/if97_region_4.h"
#include "model/reference_conditions.h"

namespace {

constexpr double psia_per_mpa = 1 / 0.00689475729;  // 1 psi = 6894.75729 Pa

// T[K] = (T[F] - 32) / 1.8 + 273.15.
double kelvin_from_fahrenheit(double temperature_f) {
  return (temperature_f - 32) / 1.8 + 273.15;
}

}  // namespace

double npsh_available_ft(double suction_psia, double vapour_psia, double density_lb_ft3,
                         double velocity_fps) {
  return head_of_pressure_ft(suction_psia - vapour_psia, density_lb_ft3) +
         velocity_fps * velocity_fps / (2 * gravity_ft_s2);
}

double water_vapour_pressure_psia(double temperature_f) {
  const double kelvin = kelvin_from_fahrenheit(temperature_f);
  if (!(kelvin >= if97_region_4_lowest_temperature_k &&
        kelvin <= if97_region_4_highest_temperature_k))
    return std::numeric_limits<double>::quiet_NaN();
  return if97_saturation_pressure_mpa(kelvin) * psia_per_mpa;
}

/*
 * Rewords one refusal of a pass under SI and returns every other reason unchanged.
 */
#include "cases/case_units.h"

#include "model/fluid_refusals.h"

Text refusal_in(const Text& reason, UnitSystem system) {
  if (system == UnitSystem::si && reason == standard_or_actual_volume_of_a_liquid)
    return "Nm3/h IS FOR A GAS OR STEAM";
  return reason;
}

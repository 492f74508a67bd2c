#include "screens/fluid_derivation.h"

#include "model/fluid_properties.h"
#include "model/fluid_refusals.h"
#include "services/refusal.h"

void derive_fluid_properties() {
  complete_fluid_properties();
  refuse_if(unusable_fluid_reason(), PassStep::show_fluid_screen);
}

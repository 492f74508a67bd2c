#include "screens/fluid_derivation.h"

#include "model/fluid_properties.h"
#include "model/fluid_refusals.h"
#include "services/refusal.h"

void derive_fluid_properties() {
  complete_fluid_properties();
  const std::string_view reason = unusable_fluid_reason();
  if (!reason.empty()) refuse_input(reason, PassStep::show_fluid_screen);
}

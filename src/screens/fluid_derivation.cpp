#include "screens/fluid_derivation.h"

#include "fields/field_marks.h"
#include "fields/fluid_fields.h"
#include "job.h"
#include "model/fluid_properties.h"
#include "model/fluid_refusals.h"
#include "services/refusal.h"

void derive_fluid_properties() {
  job.fluid_derivation = complete_fluid_properties();
  keep_marks_of_typed_values(fluid_fields, job.fluid_derivation);
  refuse_if(unusable_fluid_reason(), PassStep::show_fluid_screen);
}

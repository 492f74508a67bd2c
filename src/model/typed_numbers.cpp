#include "model/typed_numbers.h"

#include <cmath>

#include "job.h"
#include "screen/number_text.h"

Text convert_typed_numbers(std::initializer_list<TypedNumber> numbers) {
  std::string_view first_unusable;
  for (const TypedNumber& number : numbers) {
    number.value = number_value(number.text.view());
    if (std::isfinite(number.value)) continue;
    number.value = 0;
    if (first_unusable.empty()) first_unusable = number.field_name;
  }
  Text reason;
  if (first_unusable.empty()) return reason;
  reason = first_unusable;
  reason += " IS NOT A USABLE NUMBER";
  return reason;
}

Text convert_piping_texts() {
  return convert_typed_numbers(
      {{job.nominal_pipe_size_text, job.nominal_pipe_size_in, "NOMINAL PIPE SIZE"},
       {job.absolute_roughness_text, job.absolute_roughness_ft, "ABSOLUTE ROUGHNESS"}});
}

Text convert_fluid_texts() {
  return convert_typed_numbers(
      {{job.viscosity_text, job.viscosity, "VISCOSITY"},
       {job.specific_gravity_text, job.specific_gravity, "SPECIFIC GRAVITY"},
       {job.density_text, job.density_lb_ft3, "DENSITY"}});
}

#include "fluid/fluid_refusals.h"

#include "driver/refusal.h"
#include "entry/key_codes.h"
#include "fluid/unit_choices.h"
#include "job.h"

namespace {

constexpr double lowest_ssu_excluded = 50;  // the SSU conversion holds above 50 SSU only

void refuse(std::string_view message) {
  refuse_input(message, PassStep::show_fluid_screen);
}

}  // namespace

void refuse_unusable_fluid() {
  if (job.density_lb_ft3 <= 0) refuse("A DENSITY ABOVE ZERO IS REQUIRED");
  if (job.viscosity <= 0) refuse("A VISCOSITY ABOVE ZERO IS REQUIRED");
  if (char_in_set(job.viscosity_units.view(), "123") == 0) refuse("CHOOSE THE VISCOSITY UNITS");
  if (job.viscosity_units == viscosity_in_ssu && job.viscosity <= lowest_ssu_excluded)
    refuse("SSU VISCOSITY MUST BE ABOVE 50");
  if (char_in_set(job.flow_units.view(), "12345") == 0) refuse("CHOOSE THE FLOW UNITS");
  if (job.flow_rate == 0) refuse("A FLOW RATE IS REQUIRED");
}

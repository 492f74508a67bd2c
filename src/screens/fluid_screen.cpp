#include "screens/fluid_screen.h"

#include "entry/entry_points.h"
#include "entry/field_loop.h"
#include "job.h"
#include "model/typed_numbers.h"
#include "screen/cursor_output.h"
#include "screen/number_text.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

namespace {

constexpr char upper_right_corner = static_cast<char>(191);
constexpr char lower_right_corner = static_cast<char>(217);

void write_bracket_at(int row, char corner, std::string_view caption) {
  locate(row, 55);
  write_text({&corner, 1});
  write_text("   ");
  write_line(caption);
}

constexpr std::string_view fluid_type_choices = "123";
constexpr std::string_view viscosity_units_choices = "123";
constexpr std::string_view flow_units_choices = "12345";
constexpr int field_count = 9;

void edit_fluid_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  switch (field_index) {
    case 1:
      enter_choice(exit_keys, 46, 8, job.fluid_type, exit_key, fluid_type_choices);
      return;
    case 2:
      enter_real(exit_keys, 7, 45, 9, job.inlet_temperature_f, exit_key);
      return;
    case 3:
      enter_real(exit_keys, 7, 45, 10, job.inlet_pressure_psia, exit_key);
      return;
    case 4:
      enter_text(exit_keys, 8, 45, 11, "#", job.viscosity_text, exit_key, 0);
      return;
    case 5:
      enter_choice(exit_keys, 46, 12, job.viscosity_units, exit_key, viscosity_units_choices);
      return;
    case 6:
      enter_text(exit_keys, 6, 45, 13, "#", job.specific_gravity_text, exit_key, 0);
      return;
    case 7:
      enter_text(exit_keys, 6, 45, 14, "#", job.density_text, exit_key, 0);
      return;
    case 8:
      enter_real(exit_keys, 9, 45, 16, job.flow_rate, exit_key);
      return;
    case 9:
      enter_choice(exit_keys, 46, 17, job.flow_units, exit_key, flow_units_choices);
      return;
  }
}

}  // namespace

void show_fluid_screen() {
  start_screen("KALVOR:  FLUID DEFINITION");
  write_line_at(7, 55, "(Choices) and {Defaults}");
  write_labelled_at(8, 15, "Type of Fluid................: ", job.fluid_type.view());
  write_line_at(8, 50, "(1=Liq, 2=Gas, 3=Steam)");
  write_labelled_at(9, 15,
                    "Inlet Temperature [F]........:", free_format(job.inlet_temperature_f).view());
  write_line_at(9, 55, "{60}");
  write_labelled_at(10, 15,
                    "Inlet Pressure [psia]........:", free_format(job.inlet_pressure_psia).view());
  write_labelled_at(11, 15, "Viscosity....................:", free_format(job.viscosity).view());
  write_line_at(11, 55, "{1.0}");
  write_labelled_at(12, 15, "Viscosity Units..............: ", job.viscosity_units.view());
  write_line_at(12, 55, "(1=CP, 2=CS, 3=SSU)");
  write_labelled_at(13, 15, "Specific Gravity.............:",
                    template_format(job.specific_gravity, "#.####").view());
  write_bracket_at(13, upper_right_corner, "ONLY ONE");
  write_labelled_at(14, 15,
                    "Density [lb/ft^3]............:", free_format(job.density_lb_ft3).view());
  write_bracket_at(14, lower_right_corner, "REQUIRED");
  write_labelled_at(16, 15, "Flow Rate....................:", free_format(job.flow_rate).view());
  write_labelled_at(17, 15, "Flow Units...................: ", job.flow_units.view());
  write_line_at(17, 55, "(1=GPM, 2=BPH, 3=lb/hr");
  write_line_at(18, 55, " 4=SCFM, 5=ICFM)");
  set_colour(23, 1, 1);
  write_line_at(23, 25, "Strike [ESC] to Continue");
}

void enter_fluid_fields() {
  run_field_loop(field_count, edit_fluid_field);
  const Text unusable = convert_fluid_texts();
  if (!unusable.empty()) refuse_input(unusable.view(), PassStep::show_fluid_screen);
}

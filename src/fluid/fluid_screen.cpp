#include "fluid/fluid_screen.h"

#include "driver/screen_start.h"
#include "job.h"
#include "screen/cursor_output.h"
#include "screen/number_text.h"

namespace {

constexpr char upper_right_corner = static_cast<char>(191);
constexpr char lower_right_corner = static_cast<char>(217);

void write_bracket_at(int row, char corner, std::string_view caption) {
  locate(row, 55);
  write_text({&corner, 1});
  write_text("   ");
  write_line(caption);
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

void enter_fluid_fields() {}

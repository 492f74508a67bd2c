#include "screens/fluid_screen.h"

#include <array>

#include "entry/field_loop.h"
#include "entry/screen_field.h"
#include "job.h"
#include "model/typed_numbers.h"
#include "screen/cursor_output.h"
#include "services/field_table.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

namespace {

constexpr std::array<ScreenField, fluid_field_count> fluid_fields = {
    choice_field("Type of Fluid................: ", 8, 15, 46, &JobVariables::fluid_type, "123"),
    real_field("Inlet Temperature [F]........:", 9, 15, 7, 45, &JobVariables::inlet_temperature_f),
    real_field("Inlet Pressure [psia]........:", 10, 15, 7, 45, &JobVariables::inlet_pressure_psia),
    number_text_field("Viscosity....................:", 11, 15, 8, 45,
                      &JobVariables::viscosity_text, &JobVariables::viscosity, "VISCOSITY"),
    choice_field("Viscosity Units..............: ", 12, 15, 46, &JobVariables::viscosity_units,
                 "123"),
    number_text_field("Specific Gravity.............:", 13, 15, 6, 45,
                      &JobVariables::specific_gravity_text, &JobVariables::specific_gravity,
                      "SPECIFIC GRAVITY", "#.####"),
    number_text_field("Density [lb/ft^3]............:", 14, 15, 6, 45, &JobVariables::density_text,
                      &JobVariables::density_lb_ft3, "DENSITY"),
    real_field("Flow Rate....................:", 16, 15, 9, 45, &JobVariables::flow_rate),
    choice_field("Flow Units...................: ", 17, 15, 46, &JobVariables::flow_units, "12345"),
};

// The choices and defaults beside the fields; a bracket joins the two fields of which only one is
// needed.
constexpr PlacedText fluid_notes[] = {
    {7, 55, "(Choices) and {Defaults}"},
    {8, 50, "(1=Liq, 2=Gas, 3=Steam)"},
    {9, 55, "{60}"},
    {11, 55, "{1.0}"},
    {12, 55, "(1=CP, 2=CS, 3=SSU)"},
    {13, 55, "\xBF   ONLY ONE"},
    {14, 55, "\xD9   REQUIRED"},
    {17, 55, "(1=GPM, 2=BPH, 3=lb/hr"},
    {18, 55, " 4=SCFM, 5=ICFM)"},
};

void edit_fluid_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  enter_screen_field(fluid_fields[field_index - 1], exit_keys, exit_key);
}

}  // namespace

void show_fluid_screen() {
  start_screen("KALVOR:  FLUID DEFINITION");
  draw_screen_fields(fluid_fields);
  write_placed_texts(fluid_notes);
  set_prompt_colour();
  write_line_at(23, 25, "Strike [ESC] to Continue");
}

void enter_fluid_fields() {
  run_field_loop(static_cast<int>(fluid_fields.size()), edit_fluid_field);
  refuse_if(take_field_numbers(fluid_fields).view(), PassStep::show_fluid_screen);
}

std::span<const ScreenField, fluid_field_count> fluid_screen_fields() {
  return fluid_fields;
}

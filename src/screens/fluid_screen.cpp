#include "screens/fluid_screen.h"

#include "fields/fluid_fields.h"

#include <array>

#include "display/cursor_output.h"
#include "entry/field_entry.h"
#include "entry/field_loop.h"
#include "fields/field_marks.h"
#include "fields/field_numbers.h"
#include "job.h"
#include "services/field_table.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/screen_opening.h"

namespace {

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

// Leaving the screen takes the fields as they were typed: what the program supplied on the pass
// before is supplied again.
void enter_fluid_fields() {
  run_field_loop(static_cast<int>(fluid_fields.size()), edit_fluid_field);
  forget_supplied_values(fluid_fields);
  refuse_if(take_field_numbers(fluid_fields).view(), PassStep::show_fluid_screen);
}

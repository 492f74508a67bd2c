#include "screens/manual_pipe.h"

#include <array>

#include "entry/field_loop.h"
#include "entry/screen_field.h"
#include "job.h"
#include "services/field_table.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/restart.h"
#include "services/screen_opening.h"

namespace {

constexpr int dimension_width = 6;

constexpr std::array<ScreenField, 3> dimension_fields = {
    text_field("Pipe Outside Diameter [in]....:", 10, 10, dimension_width, 42,
               &JobVariables::manual_od_text),
    text_field("Pipe Inside Diameter [in].....:", 11, 10, dimension_width, 42,
               &JobVariables::manual_id_text),
    text_field("Pipe Wall Thickness [in]......:", 12, 10, dimension_width, 42,
               &JobVariables::manual_wall_text),
};

void edit_dimension_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  enter_screen_field(dimension_fields[field_index - 1], exit_keys, exit_key);
}

int count_empty_fields() {
  int empty = 0;
  for (const ScreenField& field : dimension_fields)
    empty += (job.*std::get<Text JobVariables::*>(field.variable)).empty() ? 1 : 0;
  return empty;
}

// Any two dimensions give the third; the outside diameter always follows from the other two.
void complete_manual_definition() {
  if (count_empty_fields() >= 2) restart_pass(PassStep::show_piping_screen);
  TypedNumbers typed;
  double od_in = typed.convert(job.manual_od_text, "OUTSIDE DIAMETER");
  double id_in = typed.convert(job.manual_id_text, "INSIDE DIAMETER");
  double wall_in = typed.convert(job.manual_wall_text, "WALL THICKNESS");
  typed.refuse_unusable(PassStep::show_piping_screen);
  if (od_in == 0) od_in = id_in + 2 * wall_in;
  if (id_in == 0) id_in = od_in - 2 * wall_in;
  if (wall_in == 0) wall_in = (od_in - id_in) / 2;
  od_in = id_in + 2 * wall_in;
  // The calculation divides by the inside diameter.
  if (id_in <= 0) refuse_input("INSIDE DIAMETER MUST BE ABOVE ZERO", PassStep::show_piping_screen);
  job.pipe_outside_diameter_in = od_in;
  job.pipe_inside_diameter_in = id_in;
  job.pipe_wall_thickness_in = wall_in;
}

}  // namespace

void show_manual_pipe_screen() {
  start_screen("MANUAL PIPE DEFINITION");
  draw_screen_fields(dimension_fields);
  write_line_at(15, 3, "Note:  Only two of the above inputs are required");
  write_line_at(23, 20, "Strike [ESC] to Continue");
}

void enter_manual_pipe_fields() {
  run_field_loop(static_cast<int>(dimension_fields.size()), edit_dimension_field);
  complete_manual_definition();
}

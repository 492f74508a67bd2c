#include "screens/manual_pipe.h"

#include <initializer_list>

#include "entry/entry_points.h"
#include "entry/field_loop.h"
#include "job.h"
#include "screen/number_text.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/restart.h"
#include "services/screen_opening.h"

namespace {

constexpr int dimension_width = 6;

void edit_dimension_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  Text* const texts[] = {&job.manual_od_text, &job.manual_id_text, &job.manual_wall_text};
  enter_text(exit_keys, dimension_width, 42, 9 + field_index, "#", *texts[field_index - 1],
             exit_key, 0);
}

int count_empty(std::initializer_list<const Text*> texts) {
  int empty = 0;
  for (const Text* text : texts) empty += text->empty() ? 1 : 0;
  return empty;
}

// Any two dimensions give the third; the outside diameter always follows from the other two.
void complete_manual_definition() {
  if (count_empty({&job.manual_od_text, &job.manual_id_text, &job.manual_wall_text}) >= 2)
    restart_pass(PassStep::show_piping_screen);
  double od_in = number_value(job.manual_od_text.view());
  double id_in = number_value(job.manual_id_text.view());
  double wall_in = number_value(job.manual_wall_text.view());
  refuse_unusable_numbers(
      {{od_in, "OUTSIDE DIAMETER"}, {id_in, "INSIDE DIAMETER"}, {wall_in, "WALL THICKNESS"}},
      PassStep::show_piping_screen);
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
  write_line_at(10, 10, "Pipe Outside Diameter [in]....:");
  write_line_at(11, 10, "Pipe Inside Diameter [in].....:");
  write_line_at(12, 10, "Pipe Wall Thickness [in]......:");
  write_line_at(15, 3, "Note:  Only two of the above inputs are required");
  write_line_at(23, 20, "Strike [ESC] to Continue");
}

void enter_manual_pipe_fields() {
  run_field_loop(3, edit_dimension_field);
  complete_manual_definition();
}

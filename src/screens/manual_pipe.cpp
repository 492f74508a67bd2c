#include "screens/manual_pipe.h"

#include "entry/entry_points.h"
#include "entry/field_loop.h"
#include "job.h"
#include "model/pipe_definition.h"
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

// Fewer than two dimensions go back to the piping screen without a message.
void complete_manual_definition() {
  const Text reason = complete_manual_pipe();
  if (reason == too_few_dimensions_reason) restart_pass(PassStep::show_piping_screen);
  if (!reason.empty()) refuse_input(reason.view(), PassStep::show_piping_screen);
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

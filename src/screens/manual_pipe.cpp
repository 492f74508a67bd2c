#include "screens/manual_pipe.h"

#include <array>

#include "entry/field_loop.h"
#include "entry/screen_field.h"
#include "job.h"
#include "model/pipe_definition.h"
#include "services/field_table.h"
#include "services/placed_text.h"
#include "services/refusal.h"
#include "services/restart.h"
#include "services/screen_opening.h"

namespace {

constexpr int dimension_width = 6;

constexpr std::array<ScreenField, manual_pipe_field_count> dimension_fields = {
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

// Fewer than two dimensions go back to the piping screen without a message.
void complete_manual_definition() {
  const Text reason = complete_manual_pipe();
  if (reason == too_few_dimensions_reason) restart_pass(PassStep::show_piping_screen);
  refuse_if(reason.view(), PassStep::show_piping_screen);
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

std::span<const ScreenField, manual_pipe_field_count> manual_pipe_screen_fields() {
  return dimension_fields;
}

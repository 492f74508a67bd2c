#include "screens/project_screen.h"

#include <array>

#include "entry/field_loop.h"
#include "entry/screen_field.h"
#include "job.h"
#include "screen/cursor_output.h"
#include "services/field_table.h"
#include "services/placed_text.h"
#include "services/screen_opening.h"

namespace {

constexpr int identifier_width = 25;

constexpr std::array<ScreenField, project_field_count> project_fields = {
    text_field("Project Identifier.......:", 10, 10, identifier_width, 38,
               &JobVariables::project_id),
    text_field("Pipeline ID..............:", 11, 10, identifier_width, 38,
               &JobVariables::pipeline_id),
    text_field("Fluid ID.................:", 12, 10, identifier_width, 38, &JobVariables::fluid_id),
};

void edit_project_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  enter_screen_field(project_fields[field_index - 1], exit_keys, exit_key);
}

}  // namespace

void show_project_screen() {
  start_screen("PIPELINE FLUID FLOW CALCULATIONS");
  draw_screen_fields(project_fields);
  set_prompt_colour();
  write_line_at(23, 20, "Strike [ESC] to Continue");
}

void enter_project_fields() {
  run_field_loop(static_cast<int>(project_fields.size()), edit_project_field);
}

std::span<const ScreenField, project_field_count> project_screen_fields() {
  return project_fields;
}

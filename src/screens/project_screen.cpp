#include "screens/project_screen.h"

#include <array>

#include "entry/entry_points.h"
#include "entry/field_loop.h"
#include "job.h"
#include "screen/cursor_output.h"
#include "services/placed_text.h"
#include "services/screen_opening.h"

namespace {

constexpr int identifier_width = 25;
constexpr int first_field_row = 10;

void edit_project_field(int field_index, std::string_view exit_keys, Text& exit_key) {
  const std::array<Text*, 3> identifiers = {&job.project_id, &job.pipeline_id, &job.fluid_id};
  enter_text(exit_keys, identifier_width, 38, first_field_row + field_index - 1, "#",
             *identifiers[field_index - 1], exit_key, 0);
}

}  // namespace

void show_project_screen() {
  start_screen("PIPELINE FLUID FLOW CALCULATIONS");
  write_line_at(10, 10, "Project Identifier.......:");
  write_line_at(11, 10, "Pipeline ID..............:");
  write_line_at(12, 10, "Fluid ID.................:");
  set_colour(23, 1, 1);
  write_line_at(23, 20, "Strike [ESC] to Continue");
}

void enter_project_fields() {
  run_field_loop(3, edit_project_field);
}

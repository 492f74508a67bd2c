#include "pipe/project_screen.h"

#include "driver/screen_start.h"
#include "screen/cursor_output.h"

void show_project_screen() {
  start_screen("PIPELINE FLUID FLOW CALCULATIONS");
  write_line_at(10, 10, "Project Identifier.......:");
  write_line_at(11, 10, "Pipeline ID..............:");
  write_line_at(12, 10, "Fluid ID.................:");
  set_colour(23, 1, 1);
  write_line_at(23, 20, "Strike [ESC] to Continue");
}

void enter_project_fields() {}

#include "driver/title_screen.h"

#include "driver/program.h"
#include "job.h"
#include "screen/cursor_output.h"
#include "services/furniture.h"
#include "services/placed_text.h"

void show_title_screen() {
  set_screen_colour();
  clear_screen();
  job.screen_title = "PIPELINE FLUID FLOW CALCULATIONS";
  draw_header();

  locate(6, 17);
  write_text("Version:  ");
  write_text(program_version);
  write_text("    Date:  ");
  write_line(program_date);
  write_line_at(8, 10, "Single-line pipe flow: friction loss of liquids, gases and steam");
  write_line_at(9, 24, "Written and maintained by the kalvor team");
  write_line_at(10, 24, "Free software, without any warranty");
  write_line_at(12, 1, "  ");
  write_line_at(13, 1, "  ");
  write_line_at(14, 1, "  ");
  write_line_at(15, 1, "  program.  If you have a constructive comment about this program, please");
  write_line_at(16, 1, "  contact the author.");
  write_line_at(19, 1,
                "  A good reference for information and data for use with this program is the");
  write_line_at(20, 1, "  Crane Flow of Fluids Handbook.");
  write_line_at(21, 1, "  Good Luck.");
  wait_any_key();
}

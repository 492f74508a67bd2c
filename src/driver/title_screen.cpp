#include "driver/title_screen.h"

#include "driver/furniture.h"
#include "driver/program.h"
#include "job.h"
#include "screen/cursor_output.h"

namespace {

void write_at(int row, int col, std::string_view text) {
  locate(row, col);
  write_line(text);
}

}  // namespace

void show_title_screen() {
  set_colour(7, 1, 1);
  clear_screen();
  job.screen_title = "PIPELINE FLUID FLOW CALCULATIONS";
  draw_header();

  locate(6, 17);
  write_text("Version:  ");
  write_text(program_version);
  write_text("    Date:  ");
  write_line(program_date);
  write_at(8, 10, "Single-line pipe flow: friction loss of liquids, gases and steam");
  write_at(9, 24, "Written and maintained by the kalvor team");
  write_at(10, 24, "Free software, without any warranty");
  write_at(12, 1, "  ");
  write_at(13, 1, "  ");
  write_at(14, 1, "  ");
  write_at(15, 1, "  program.  If you have a constructive comment about this program, please");
  write_at(16, 1, "  contact the author.");
  write_at(19, 1, "  A good reference for information and data for use with this program is the");
  write_at(20, 1, "  Crane Flow of Fluids Handbook.");
  write_at(21, 1, "  Good Luck.");
  wait_any_key();
}

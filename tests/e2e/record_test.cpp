// `kalvor --record FILE` in a real terminal: each results screen appends its row, and a record
// file that cannot be opened refuses the start before the screen is taken.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "e2e/scratch_dir.h"
#include "e2e/tmux_session.h"
#include "support/batch_output.h"

namespace {

// An Escape is let alone until its screen has gone: a key right after it would make it Alt.
void leave_screen_for(const TmuxSession& session, const std::string& next_title) {
  session.press({"Escape"});
  ASSERT_TRUE(session.wait_for_text(next_title)) << session.dump();
}

void enter(const TmuxSession& session, int times = 1) {
  for (int k = 0; k < times; ++k) session.press({"Enter"});
}

// From the title screen to the results of 100 GPM of water in 2-inch schedule 40 pipe, 1000 ft.
void type_water_pass(const TmuxSession& session, const std::string& project) {
  ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
  session.press({"Enter"});
  ASSERT_TRUE(session.wait_for_text("Project Identifier")) << session.dump();
  session.type(project);
  leave_screen_for(session, "Available Pipe Sizes");
  session.type("2");
  enter(session, 3);
  session.type("1000");
  leave_screen_for(session, "KALVOR:  FLUID DEFINITION");
  session.type("1");
  enter(session, 7);
  session.type("100");
  enter(session);
  session.type("1");
  leave_screen_for(session, "MORA KALVOR RESULTS");
  ASSERT_TRUE(session.wait_for_text_at(22, 44, "Velocity [f/s]..........:    9.56"))
      << session.dump();
}

void quit(const TmuxSession& session) {
  session.press({"F10"});
  ASSERT_TRUE(session.wait_for_text("Hit 'X' to EXIT")) << session.dump();
  session.type("x");
  session.press({"Enter"});
  EXPECT_TRUE(session.wait_for_output("EXITED:0")) << session.history();
}

// Where the results screen shows a recorded value, and in how many places and decimals.
struct ShownValue {
  const char* column;
  int row;
  int col;
  int width;
  int decimals;
};

constexpr ShownValue shown_values[] = {
    {"inside_diameter_in", 9, 59, 6, 3},    {"total_equivalent_length_ft", 13, 44, 8, 2},
    {"reynolds_number", 18, 25, 10, 0},     {"friction_factor", 18, 64, 6, 4},
    {"friction_head_ft", 20, 32, 8, 1},     {"friction_head_per_100_ft", 20, 70, 7, 2},
    {"pressure_loss_psi", 21, 32, 8, 1},    {"pressure_loss_per_100_ft_psi", 21, 70, 7, 2},
    {"hydraulic_horsepower", 22, 32, 8, 1}, {"velocity_fps", 22, 70, 7, 2},
};

std::string rounded(const std::string& value, int width, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, std::strtod(value.c_str(), nullptr));
  return text;
}

class RecordInTerminal : public ::testing::Test {
 protected:
  // The record's lines, once it holds so many (or the wait is over).
  std::vector<std::string> record_lines(const TmuxSession& session, std::size_t count) const {
    session.wait_until([&] { return lines_of(dir.read("passes.csv")).size() >= count; });
    return lines_of(dir.read("passes.csv"));
  }

  const ScratchDir dir;
  const std::string record_option = "--record '" + dir.path("passes.csv") + "'";
};

TEST_F(RecordInTerminal, EachRunAppendsTheRowOfItsResultsScreenUnderOneHeader) {
  {
    const TmuxSession session{kalvor_from_shell(record_option)};
    type_water_pass(session, "DESIGN REVIEW");
    const std::vector<std::string> lines = record_lines(session, 2);
    ASSERT_EQ(lines.size(), 2u) << dir.read("passes.csv");
    EXPECT_TRUE(lines[0].starts_with("time,project,pipeline,")) << lines[0];
    const OutputRow row = rows_of(dir.read("passes.csv")).at(0);
    EXPECT_EQ(row.at("project"), "DESIGN REVIEW");
    EXPECT_EQ(session.text_at(6, 41, 13), "DESIGN REVIEW");
    EXPECT_EQ(row.at("velocity_fps"), "9.560505214452892");
    for (const ShownValue& shown : shown_values) {
      EXPECT_EQ(rounded(row.at(shown.column), shown.width, shown.decimals),
                session.text_at(shown.row, shown.col, shown.width))
          << shown.column << " " << row.at(shown.column);
    }
    quit(session);
  }
  const TmuxSession session{kalvor_from_shell(record_option)};
  type_water_pass(session, "WHAT IF");
  const std::vector<std::string> lines = record_lines(session, 3);
  ASSERT_EQ(lines.size(), 3u) << dir.read("passes.csv");
  EXPECT_FALSE(lines[2].starts_with("time,")) << "one header only";
  const std::vector<OutputRow> rows = rows_of(dir.read("passes.csv"));
  EXPECT_EQ(rows.at(0).at("project"), "DESIGN REVIEW");
  EXPECT_EQ(rows.at(1).at("project"), "WHAT IF");
  EXPECT_EQ(rows.at(1).at("velocity_fps"), "9.560505214452892");
  quit(session);
}

// The refusal comes before the terminal is touched: not one escape sequence reaches it.
TEST_F(RecordInTerminal, ARecordFileThatCannotBeOpenedRefusesTheStart) {
  std::filesystem::create_directory(dir.path("folder"));
  const struct {
    std::string file;
    std::string reason;
  } cases[] = {
      {"/nonexistent/passes.csv", "No such file or directory"},
      {dir.path("folder"), "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::filesystem::remove(dir.path("terminal.out"));
    const TmuxSession session{
        {"bash", "-c", "read -r; " + kalvor_from_shell("--record '" + c.file + "'")[2]}};
    session.copy_output_to(dir.path("terminal.out"));
    session.press({"Enter"});
    ASSERT_TRUE(session.wait_for_output("RESTORED")) << session.history();
    EXPECT_TRUE(session.wait_until(
        [&] { return dir.read("terminal.out").find("RESTORED") != std::string::npos; }));
    const std::string output = dir.read("terminal.out");
    EXPECT_NE(output.find("kalvor: " + c.file + ": cannot be opened for appending: " + c.reason +
                          "\r\nEXITED:2\r\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
  }
}

}  // namespace

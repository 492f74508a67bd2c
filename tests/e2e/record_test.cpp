// `kalvor --record FILE` in a real terminal: each results screen appends its row, and a record
// file that cannot be opened refuses the start before the screen is taken.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "e2e/tmux_session.h"
#include "support/batch_output.h"
#include "support/scratch_dir.h"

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
    ASSERT_TRUE(session.wait_for_text("Strike Any Key to Continue")) << session.dump();
    EXPECT_TRUE(std::filesystem::exists(dir.path("passes.csv")));
    EXPECT_EQ(dir.read("passes.csv"), "") << "the header comes with the first row";
    type_water_pass(session, "DESIGN REVIEW");
    const std::vector<std::string> lines = record_lines(session, 2);
    ASSERT_EQ(lines.size(), 2u) << dir.read("passes.csv");
    EXPECT_TRUE(lines[0].starts_with("time,project,pipeline,")) << lines[0];
    const OutputRow row = rows_of(dir.read("passes.csv")).at(0);
    EXPECT_EQ(row.at("project"), "DESIGN REVIEW");
    EXPECT_EQ(session.text_at(6, 41, 13), "DESIGN REVIEW");
    EXPECT_EQ(row.at("velocity_fps"), "9.56050521445289");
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
  EXPECT_EQ(rows.at(1).at("velocity_fps"), "9.56050521445289");
  quit(session);
}

// The refusal comes before the terminal is touched: not one escape sequence reaches it.
TEST_F(RecordInTerminal, ARecordFileThatCannotBeTakenRefusesTheStart) {
  std::filesystem::create_directory(dir.path("folder"));
  const std::string fifo = dir.path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string old = dir.write("old.csv", "time,project,pipe_colour\n");
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {"/nonexistent/passes.csv",
       "/nonexistent/passes.csv: cannot be opened for appending: No such file or directory"},
      {dir.path("folder"), dir.path("folder") + ": cannot be opened for appending: Is a directory"},
      {fifo, fifo + ": no process is reading"},
      {old, old + " was written with other columns; use a new file"},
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
    EXPECT_NE(output.find("kalvor: " + c.message + "\r\nEXITED:2\r\n"), std::string::npos)
        << output;
    EXPECT_EQ(output.find('\x1b'), std::string::npos) << output;
  }
  EXPECT_EQ(dir.read("old.csv"), "time,project,pipe_colour\n");
}

// Without a terminal the start is refused before the record file is even opened.
TEST_F(RecordInTerminal, AStartRefusedForWantOfATerminalMakesNoRecordFile) {
  const ProcessResult no_terminal =
      run_process({KALVOR_BINARY, "--record", dir.path("passes.csv")}, "/dev/null");
  EXPECT_EQ(no_terminal.exit_status, 2);
  EXPECT_EQ(no_terminal.err, "kalvor: standard input and output must be a terminal\n");
  const TmuxSession session{kalvor_from_shell(record_option + " > /dev/null")};
  EXPECT_TRUE(session.wait_for_output("EXITED:2")) << session.history();
  EXPECT_FALSE(std::filesystem::exists(dir.path("passes.csv")));
  // Nor is it for a terminal of a type the program cannot use, or of none.
  for (const char* type : {"dumb", "no-such-terminal", ""}) {
    const TmuxSession refused{
        {"bash", "-c", "TERM='" + std::string(type) + "' " + kalvor_from_shell(record_option)[2]}};
    EXPECT_TRUE(refused.wait_for_output("EXITED:2")) << type << refused.history();
    EXPECT_FALSE(std::filesystem::exists(dir.path("passes.csv"))) << type;
  }
}

// Both programs have opened the new file before either writes to it.
TEST_F(RecordInTerminal, TwoProgramsOnANewFileWriteOneHeader) {
  const TmuxSession first{kalvor_from_shell(record_option)};
  const TmuxSession second{kalvor_from_shell(record_option)};
  ASSERT_TRUE(first.wait_for_text("Strike Any Key to Continue")) << first.dump();
  ASSERT_TRUE(second.wait_for_text("Strike Any Key to Continue")) << second.dump();
  EXPECT_EQ(dir.read("passes.csv"), "") << "neither has written a header yet";
  type_water_pass(first, "FIRST");
  ASSERT_EQ(record_lines(first, 2).size(), 2u);
  type_water_pass(second, "SECOND");
  const std::vector<std::string> lines = record_lines(second, 3);
  ASSERT_EQ(lines.size(), 3u) << dir.read("passes.csv");
  const std::vector<OutputRow> rows = rows_of(dir.read("passes.csv"));
  EXPECT_EQ(rows.at(0).at("project"), "FIRST");
  EXPECT_EQ(rows.at(1).at("project"), "SECOND");
  quit(first);
  quit(second);
}

// The record's header as this version writes it.
std::string record_header() {
  const ProcessResult batch =
      run_process({"bash", "-c", "echo flow | " + kalvor_command_line("batch")});
  return "time," + batch.out;
}

// A row torn off before this program started is left as it is, and the next row starts on a
// line of its own.
TEST_F(RecordInTerminal, ARowStartsOnALineOfItsOwn) {
  const std::string torn = record_header() + "2026-01-01T10:00:00+01:00,TORN";
  dir.write("passes.csv", torn);
  const TmuxSession session{kalvor_from_shell(record_option)};
  type_water_pass(session, "WHOLE");
  const std::vector<std::string> lines = record_lines(session, 3);
  ASSERT_EQ(lines.size(), 3u) << dir.read("passes.csv");
  EXPECT_EQ(lines[1], "2026-01-01T10:00:00+01:00,TORN");
  EXPECT_NE(lines[2].find(",WHOLE,"), std::string::npos) << lines[2];
  quit(session);
}

// The file may not grow beyond its limit (as a full disk would stop it) within the next row:
// the window names the file and why, and the file is cut back to the rows before.
TEST_F(RecordInTerminal, ARowThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  // 3 KiB (ulimit -f 3) less 200 bytes, fewer than a row needs.
  const std::string header = record_header();
  const std::string before = header + std::string(3072 - 200 - header.size() - 1, 'x') + "\n";
  dir.write("passes.csv", before);
  const TmuxSession session{
      {"bash", "-c", "ulimit -f 3; trap '' XFSZ; " + kalvor_from_shell(record_option)[2]}};
  type_water_pass(session, "TOO BIG");
  EXPECT_TRUE(session.wait_for_text("RECORD FILE ERROR")) << session.dump();
  EXPECT_TRUE(session.wait_for_text(dir.path("passes.csv") + ": File too large")) << session.dump();
  EXPECT_EQ(dir.read("passes.csv"), before);
  session.press({"Enter"});
  quit(session);
}

// Neither a file to read back nor one to sync: /dev/null takes the rows, and so does a pipe to
// another program.
TEST_F(RecordInTerminal, TheNullDeviceAndAPipeTakeTheRecord) {
  {
    const TmuxSession session{kalvor_from_shell("--record /dev/null")};
    type_water_pass(session, "NOWHERE");
    EXPECT_EQ(session.history().find("RECORD FILE ERROR"), std::string::npos) << session.dump();
    quit(session);
  }
  const std::string piped = dir.path("piped.csv");
  const TmuxSession session{kalvor_from_shell("--record >(cat > '" + piped + "')")};
  type_water_pass(session, "PIPED");
  quit(session);
  EXPECT_TRUE(session.wait_until([&] { return lines_of(dir.read("piped.csv")).size() == 2; }))
      << dir.read("piped.csv");
  EXPECT_EQ(rows_of(dir.read("piped.csv")).at(0).at("project"), "PIPED");
}

// A pipe whose reader has ended fails the next row's write: the window tells why, and the
// program goes on rather than ending by the signal of a broken pipe.
TEST_F(RecordInTerminal, APipeWhoseReaderHasEndedIsToldAndTheProgramGoesOn) {
  const TmuxSession session{kalvor_from_shell("--record >(head -c 1 >/dev/null)")};
  type_water_pass(session, "FIRST");  // head takes this row's first byte and ends
  session.press({"Enter"});
  leave_screen_for(session, "KALVOR:  FLUID DEFINITION");
  leave_screen_for(session, "MORA KALVOR RESULTS");
  EXPECT_TRUE(session.wait_for_text("RECORD FILE ERROR")) << session.history();
  EXPECT_TRUE(session.wait_for_text(": Broken pipe")) << session.dump();
  session.press({"Enter"});
  EXPECT_TRUE(session.wait_until_gone("RECORD FILE ERROR")) << session.dump();
  quit(session);
}

}  // namespace
